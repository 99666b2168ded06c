// Priority codes mapped onto nice values.
#include "presentation/ProcessPriority.h"

#include "toolkit/base/System.h"

namespace pb {

// Translates a priority code into a nice value and applies it; a code outside 1 to 4 gives no
// value, so SetProcessNice is not called.
std::optional<int> NiceValueOf(std::uint8_t code) {
  switch (code) {
    case 1: return 19;
    case 2: return 0;
    case 3: return -10;
    case 4: return -20;
    default: return std::nullopt;
  }
}

void SetProcessPriority(std::uint8_t code) {
  if (std::optional<int> nice = NiceValueOf(code)) (void)SetProcessNice(*nice);
}

}  // namespace pb
