// The display's refresh as measured while frames are locked to it.
#pragma once
#include <cstdint>

namespace pb {

struct RefreshReading {
  bool Converged = false;  // false while measuring
  double Hz = 0;
  std::int64_t Dropped = 0;  // refreshes that passed without a new frame
};

}  // namespace pb
