// The Windows registry behind the registry connection (built on Windows only).
#ifdef _WIN32
#include "monitorinfo/WindowsRegistry.h"

#include <cwchar>

#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

// Implements the registry connection on the Win32 registry functions and finds the monitor
// instance behind a display device. Connect opens the hive, OpenKeyReadOnly sets the current key,
// and GetKeyNames and QueryValue work on that key. The object owns both handles and closes them in
// Release, which the destructor calls too. When built for one monitor instance, it hides the
// others while listing keys; direct access by path is not filtered.
const char kDisplayKey[] = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

bool SameName(const std::string& a, const std::string& b) { return AsciiLower(a) == AsciiLower(b); }

// GetKeyNames compares the stored path with kDisplayKey, so "...\DISPLAY\" and "...\DISPLAY" have
// to become the same text.
std::string WithoutTrailingBackslashes(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// wchar_t is 16 bits on Windows, so each UTF-16 unit carries over unchanged, surrogates included.
std::wstring Wide(const std::string& text) {
  std::u16string units = Utf8ToUtf16(text);
  return std::wstring(units.begin(), units.end());
}

// The length counts UTF-16 units without a terminator, as the enumeration call reports it.
std::string Narrow(const wchar_t* text, DWORD length) {
  return Utf16ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(text), length));
}

// The loopback address and this computer's own name are this machine: its hive is opened
// directly. Through the network path it would need the remote registry service, which Windows
// leaves stopped, and every EDID row would read "N/A".
bool IsThisComputer(const std::string& target) {
  if (target == "\\\\127.0.0.1") return true;
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the buffer size with room for the terminator and comes back as the name's length
  // without it.
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  return GetComputerNameW(name, &length) &&
         CompareStringOrdinal(Wide(target).c_str(), -1,
                              (L"\\\\" + std::wstring(name, length)).c_str(), -1,
                              TRUE) == CSTR_EQUAL;
}

}  // namespace

// Splits at the first backslash: "DEL4098\5&2a1b&0&UID4352" gives the model DEL4098 and the
// instance 5&2a1b&0&UID4352. Without a backslash both stay empty and listing is unfiltered.
WindowsRegistry::WindowsRegistry(std::string onlyInstance) {
  std::size_t at = onlyInstance.find('\\');
  if (at == std::string::npos) return;
  onlyModel_ = onlyInstance.substr(0, at);
  onlyInstance_ = onlyInstance.substr(at + 1);
}

WindowsRegistry::~WindowsRegistry() { Release(); }

bool WindowsRegistry::Connect(const std::string& target) {
  // Closes the handles of an earlier connection before hive_ is overwritten.
  Release();
  const std::wstring machine = Wide(target);
  return RegConnectRegistryW(IsThisComputer(target) ? nullptr : machine.c_str(), HKEY_LOCAL_MACHINE,
                             &hive_) == ERROR_SUCCESS;
}

bool WindowsRegistry::OpenKeyReadOnly(const std::string& path) {
  // Closing first means a failed open leaves no current key, as the interface promises.
  CloseKey();
  if (!hive_) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExW(hive_, Wide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  current_ = key;
  currentPath_ = WithoutTrailingBackslashes(path);
  return true;
}

std::vector<std::string> WindowsRegistry::GetKeyNames() {
  std::vector<std::string> names;
  if (!current_) return names;
  wchar_t name[256];  // key names are at most 255 characters
  for (DWORD index = 0;; ++index) {
    // Set anew on each pass, because the call replaces it with the length of the name it found.
    DWORD length = 256;
    // The loop ends at the first result other than success, normally the end of the list.
    if (RegEnumKeyExW(current_, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      return names;
    std::string text = Narrow(name, length);
    // The monitor under test alone, where it is known.
    if (!onlyModel_.empty() && SameName(currentPath_, kDisplayKey) && !SameName(text, onlyModel_))
      continue;
    // The second filter, one level down: under the chosen model's key just the chosen instance is
    // listed. Keys at other paths list all their subkeys.
    if (!onlyModel_.empty() &&
        SameName(currentPath_, std::string(kDisplayKey) + "\\" + onlyModel_) &&
        !SameName(text, onlyInstance_))
      continue;
    names.push_back(text);
  }
}

// Opens and closes a handle of its own, so the current key is unaffected.
bool WindowsRegistry::KeyExists(const std::string& path) {
  HKEY key = nullptr;
  if (!hive_ || RegOpenKeyExW(hive_, Wide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

std::optional<RegistryValue> WindowsRegistry::QueryValue(const std::string& name) {
  if (!current_) return std::nullopt;
  std::wstring wideName = Wide(name);
  DWORD type = 0, size = 0;
  // This first call asks for the size alone and the second fetches the bytes. If the value grows
  // in between, the second call fails and the value reads as missing.
  if (RegQueryValueExW(current_, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  RegistryValue value{type, std::vector<std::uint8_t>(size)};
  if (RegQueryValueExW(current_, wideName.c_str(), nullptr, &type, value.Data.data(), &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  // The value may have shrunk between the calls; size now holds the bytes really written.
  value.Data.resize(size);
  return value;
}

void WindowsRegistry::CloseKey() {
  if (current_) RegCloseKey(current_);
  current_ = nullptr;
  currentPath_.clear();
}

void WindowsRegistry::Release() {
  // The current key was opened from the hive, so it is closed first.
  CloseKey();
  if (hive_) RegCloseKey(hive_);
  hive_ = nullptr;
}

namespace {

// "\\?\DISPLAY#DEL4098#5&2a1b&0&UID4352#{e6f07b5f-...}" -> "DEL4098\5&2a1b&0&UID4352"; empty
// for any other shape.
std::string InstanceOfInterface(const std::string& name) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = name.find('#', start);
    // On the last part end is npos, and substr cuts the oversized count to the end of the name.
    parts.push_back(name.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The four parts are the prefix, the model, the instance and the interface class in braces; the
  // second and third become the key path.
  if (parts.size() != 4 || AsciiLower(parts[0]) != "\\\\?\\display") return "";
  // A backslash inside either part would add a level to the key path built from them.
  for (int i : {1, 2})
    if (parts[i].empty() || parts[i].find('\\') != std::string::npos) return "";
  return parts[1] + "\\" + parts[2];
}

}  // namespace

// The first active monitor on the device whose interface name can be parsed settles the result. If
// its registry records are incomplete, the choice comes back empty and no further monitor is
// tried.
ConnectorChoice MatchDisplayDevice(const std::string& deviceName) {
  if (deviceName.empty()) return {};
  const std::wstring adapter = Wide(deviceName);
  DISPLAY_DEVICEW monitor{};
  // EnumDisplayDevicesW requires the structure's size to be set before the call.
  monitor.cb = sizeof monitor;
  for (DWORD i = 0;
       EnumDisplayDevicesW(adapter.c_str(), i, &monitor, EDD_GET_DEVICE_INTERFACE_NAME); ++i) {
    if (!(monitor.StateFlags & DISPLAY_DEVICE_ACTIVE)) continue;
    std::string instance =
        InstanceOfInterface(Narrow(monitor.DeviceID, DWORD(wcsnlen(monitor.DeviceID, 128))));
    if (instance.empty()) continue;
    // Built without an instance, so no filter applies here.
    WindowsRegistry registry;
    const std::string path = std::string(kDisplayKey) + "\\" + instance;
    // The order matters: QueryValue reads from the key that OpenKeyReadOnly has just made current.
    // Requiring Control and an "EDID" value means an instance is returned just when there is a
    // block to read.
    if (!registry.Connect("\\\\127.0.0.1") || !registry.KeyExists(path + "\\Control") ||
        !registry.OpenKeyReadOnly(path + "\\Device Parameters") || !registry.QueryValue("EDID"))
      return {};
    return {MatchRule::Device, instance};
  }
  return {};
}

}  // namespace pb
#endif
