// Registry keys and values held in memory, for backends that build the registry's shape
// from other sources.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "monitorinfo/RegistryConnection.h"

namespace pb {

// Splits "A\B\C" into its names; empty names (doubled or trailing backslashes) are skipped.
std::vector<std::string> SplitKeyPath(const std::string& path);

class RegistryTree {
 public:
  struct Key {
    std::string Name;
    std::vector<std::unique_ptr<Key>> Subkeys;  // in enumeration order
    std::vector<std::pair<std::string, RegistryValue>> Values;

    const Key* Subkey(const std::string& name) const;
    const RegistryValue* Value(const std::string& name) const;
    void SetValue(const std::string& name, RegistryValue value);
  };

  // The key at `path`, created with every missing key on the way; new keys go last.
  Key& AddKey(const std::string& path);
  // The key at `path`, or nullptr; the empty path is the root.
  const Key* FindKey(const std::string& path) const;

 private:
  Key root_;
};

}  // namespace pb
