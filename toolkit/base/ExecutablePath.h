// Where the running program's own file lies, to find the files installed beside it.
#pragma once
#include <filesystem>

namespace pb {

// The folder of the running executable, with links resolved; empty when it cannot be told.
std::filesystem::path ExecutableFolder();

}  // namespace pb
