// A registry connection that serves an in-memory tree, loaded when it connects.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monitorinfo/RegistryConnection.h"
#include "monitorinfo/RegistryTree.h"

namespace pb {

class TreeRegistry : public RegistryConnection {
 public:
  bool Connect(const std::string& target) override;
  bool OpenKeyReadOnly(const std::string& path) override;
  std::vector<std::string> GetKeyNames() override;
  bool KeyExists(const std::string& path) override;
  std::optional<RegistryValue> QueryValue(const std::string& name) override;
  void CloseKey() override;
  void Release() override;

 protected:
  // The hive the target offers, or nullptr when the connection is refused.
  virtual std::shared_ptr<const RegistryTree> LoadTree(const std::string& target) = 0;

 private:
  std::shared_ptr<const RegistryTree> tree_;
  const RegistryTree::Key* current_ = nullptr;
};

}  // namespace pb
