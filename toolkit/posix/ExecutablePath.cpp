// The running executable's folder, from the kernel's link to it.
#include "toolkit/base/ExecutablePath.h"

#include <system_error>

namespace pb {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace pb
