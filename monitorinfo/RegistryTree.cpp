// Registry keys and values held in memory.
#include "monitorinfo/RegistryTree.h"

#include "monitorinfo/TextCodec.h"

namespace pb {

// Keeps a registry-like tree of keys, addressed by backslash-separated paths that SplitKeyPath
// cuts into names. AddKey builds the tree by walking down from the root and creating what is
// missing; FindKey takes the same walk but gives up at the first missing name. Names match without
// regard to ASCII letter case, in keys and values alike.
std::vector<std::string> SplitKeyPath(const std::string& path) {
  std::vector<std::string> names;
  size_t start = 0;
  // The bound includes path.size(), where a trailing backslash leaves an empty last name to be
  // skipped: "A\B\" gives A and B. An empty path gives no names, which is how it comes to mean the
  // root.
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

const RegistryTree::Key* RegistryTree::Key::Subkey(const std::string& name) const {
  for (const auto& key : Subkeys)
    if (EqualsIgnoringCase(key->Name, name)) return key.get();
  return nullptr;
}

const RegistryValue* RegistryTree::Key::Value(const std::string& name) const {
  for (const auto& [valueName, value] : Values)
    if (EqualsIgnoringCase(valueName, name)) return &value;
  return nullptr;
}

// Overwriting keeps the position and the spelling under which the value was first stored, so there
// are no two values whose names differ just in case.
void RegistryTree::Key::SetValue(const std::string& name, RegistryValue value) {
  for (auto& [valueName, old] : Values)
    if (EqualsIgnoringCase(valueName, name)) {
      old = std::move(value);
      return;
    }
  Values.emplace_back(name, std::move(value));
}

// Adding an existing path returns the existing key. The reference stays valid while more keys are
// added, because each subkey is a separate heap object and growing the vector moves just the
// pointers.
RegistryTree::Key& RegistryTree::AddKey(const std::string& path) {
  Key* key = &root_;
  for (const std::string& name : SplitKeyPath(path)) {
    Key* next = nullptr;
    for (auto& subkey : key->Subkeys)
      if (EqualsIgnoringCase(subkey->Name, name)) next = subkey.get();
    if (!next) {
      key->Subkeys.push_back(std::make_unique<Key>());
      next = key->Subkeys.back().get();
      next->Name = name;
    }
    key = next;
  }
  return *key;
}

const RegistryTree::Key* RegistryTree::FindKey(const std::string& path) const {
  const Key* key = &root_;
  for (const std::string& name : SplitKeyPath(path)) {
    key = key->Subkey(name);
    if (!key) return nullptr;
  }
  return key;
}

}  // namespace pb
