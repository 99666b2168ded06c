// A registry connection that serves an in-memory tree, loaded when it connects.
#include "monitorinfo/TreeRegistry.h"

namespace pb {

// Answers registry calls from a tree that LoadTree, supplied by the derived class, returns on each
// Connect. The current key is a bare pointer into that tree, so it is cleared whenever the tree is
// replaced or dropped. Calls without a tree or a current key yield empty results.
bool TreeRegistry::Connect(const std::string& target) {
  current_ = nullptr;
  tree_ = LoadTree(target);
  return tree_ != nullptr;
}

// A failed open also forgets the key that was open before.
bool TreeRegistry::OpenKeyReadOnly(const std::string& path) {
  current_ = tree_ ? tree_->FindKey(path) : nullptr;
  return current_ != nullptr;
}

std::vector<std::string> TreeRegistry::GetKeyNames() {
  std::vector<std::string> names;
  if (current_)
    for (const auto& key : current_->Subkeys) names.push_back(key->Name);
  return names;
}

// Looks from the root and leaves the current key as it is.
bool TreeRegistry::KeyExists(const std::string& path) {
  return tree_ && tree_->FindKey(path) != nullptr;
}

std::optional<RegistryValue> TreeRegistry::QueryValue(const std::string& name) {
  const RegistryValue* value = current_ ? current_->Value(name) : nullptr;
  if (!value) return std::nullopt;
  return *value;
}

void TreeRegistry::CloseKey() { current_ = nullptr; }

void TreeRegistry::Release() {
  current_ = nullptr;
  tree_.reset();
}

}  // namespace pb
