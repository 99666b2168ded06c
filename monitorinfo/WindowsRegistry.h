// The Windows registry behind the registry connection (built on Windows only).
#pragma once
#ifdef _WIN32
#include <windows.h>

#include <string>

#include "monitorinfo/ConnectorMatch.h"
#include "monitorinfo/RegistryConnection.h"

namespace pb {

// The registry of this computer or another. With `onlyInstance` (a monitor instance under the
// DISPLAY key, MODEL\INSTANCE), the DISPLAY key lists only that monitor.
class WindowsRegistry : public RegistryConnection {
 public:
  explicit WindowsRegistry(std::string onlyInstance = "");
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
  std::string currentPath_;  // as opened, without trailing backslashes
  std::string onlyModel_, onlyInstance_;
};

// The monitor instance (MODEL\INSTANCE under the DISPLAY key) behind a display device such as
// \\.\DISPLAY1: its first active monitor's interface name, \\?\DISPLAY#MODEL#INSTANCE#{...},
// when that instance is attached (a Control key) and holds an EDID; otherwise Search.
ConnectorChoice MatchDisplayDevice(const std::string& deviceName);

}  // namespace pb
#endif
