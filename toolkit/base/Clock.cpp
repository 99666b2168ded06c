// The monotonic millisecond clock.
#include "toolkit/base/Clock.h"

#include <chrono>

namespace pb {

std::int64_t MonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace pb
