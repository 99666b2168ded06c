// The command-line tool's one way to fail: one line on standard error and status 2.
#pragma once
#include <string>

namespace pb {

// Prints "pixbrook-cli: message" made printable (arguments and file names must not drive the
// terminal) and returns 2, the status of every failure.
int Complain(const std::string& message);

}  // namespace pb
