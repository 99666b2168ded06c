// Failure lines of pixbrook-cli.
#include "cli/Complain.h"

#include <iostream>

namespace pb {

int Complain(const std::string& message) {
  std::string line;
  for (unsigned char c : message) line += c < 0x20 || c == 0x7F ? '?' : char(c);
  std::cerr << "pixbrook-cli: " << line << "\n";
  return 2;
}

}  // namespace pb
