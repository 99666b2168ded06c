// The Windows registry behind the registry connection (built on Windows only).
#pragma once
#ifdef _WIN32
#include <windows.h>

#include "monitorinfo/RegistryConnection.h"

namespace pb {

class WindowsRegistry : public RegistryConnection {
 public:
  ~WindowsRegistry() override;
  bool Connect(const std::string& target) override;
  bool OpenKeyReadOnly(const std::string& path) override;
  std::vector<std::string> GetKeyNames() override;
  bool KeyExists(const std::string& path) override;
  std::optional<RegistryValue> QueryValue(const std::string& name) override;
  void CloseKey() override;
  void Release() override;

 private:
  HKEY hive_ = nullptr;
  HKEY current_ = nullptr;
};

}  // namespace pb
#endif
