// Numbers written the way the information panel shows them.
#include "monitorinfo/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace pb {

std::string FixedTwoDecimals(long long numerator, long long denominator,
                             const std::string& decimalSeparator) {
  if (denominator <= 0) return "N/A";
  // Integer arithmetic keeps exact halves exact: a double would hold 0.125 as it is but
  // 1.005 as 1.00499..., and round the two differently.
  long long magnitude = std::llabs(numerator);
  long long hundredths = (200 * magnitude + denominator) / (2 * denominator);
  char digits[48];
  std::snprintf(digits, sizeof digits, "%lld", hundredths / 100);
  char fraction[4];
  std::snprintf(fraction, sizeof fraction, "%02lld", hundredths % 100);
  std::string sign = numerator < 0 && hundredths > 0 ? "-" : "";
  return sign + digits + decimalSeparator + fraction;
}

}  // namespace pb
