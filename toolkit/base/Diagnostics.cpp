// Checks of the standard streams.
#include "toolkit/base/Diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace pb {

std::string StandardOutputError() {
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !std::ferror(stdout) && std::cout) return {};
  std::string line = "cannot write to standard output";
  return error ? line + ": " + std::strerror(error) : line;
}

}  // namespace pb
