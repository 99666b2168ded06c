// The decimal separator of the user's locale.
#include "monitorinfo/DecimalSeparator.h"

#include "toolkit/base/System.h"

namespace pb {

std::string UserDecimalSeparator() {
  std::string separator = LocaleDecimalSeparator();
  return separator.empty() ? "." : separator;
}

}  // namespace pb
