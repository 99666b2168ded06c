// The running executable's folder, from the module file name of the process.
#include "toolkit/base/ExecutablePath.h"

#include <windows.h>

#include <string>

namespace pb {

std::filesystem::path ExecutableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
    if (n == 0) return {};
    if (n < name.size()) return std::filesystem::path(name.substr(0, n)).parent_path();
    name.resize(name.size() * 2);  // the name was cut short
  }
}

}  // namespace pb
