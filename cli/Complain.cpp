// Failure lines of pixbrook-cli.
#include "cli/Complain.h"

#include <iostream>

#include "toolkit/base/Diagnostics.h"

namespace pb {

int Complain(const std::string& message) {
  std::cerr << "pixbrook-cli: " << PrintableText(message) << "\n";
  return 2;
}

}  // namespace pb
