// Numbers written the way the information panel shows them.
#pragma once
#include <string>

namespace pb {

// numerator / denominator in fixed notation with two decimals, halves rounded away from
// zero, with `decimalSeparator` between the whole and the fractional digits. "N/A" when the
// denominator is not positive.
std::string FixedTwoDecimals(long long numerator, long long denominator,
                             const std::string& decimalSeparator);

}  // namespace pb
