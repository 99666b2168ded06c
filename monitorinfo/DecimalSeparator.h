// The decimal separator of the user's locale.
#pragma once
#include <string>

namespace pb {

// From the user's numeric locale settings (LC_ALL, LC_NUMERIC, LANG on POSIX systems);
// "." when they name no usable locale.
std::string UserDecimalSeparator();

}  // namespace pb
