// The monotonic millisecond clock that timers and trace timestamps read.
#pragma once
#include <cstdint>
#include <functional>

namespace pb {

// Milliseconds on a monotonic clock (unaffected by changes of the wall-clock time).
std::int64_t MonotonicMs();
// Microseconds on the same clock, for measuring the display's refresh.
std::int64_t MonotonicUs();

// A clock the timers read; tests pass a fake one.
using ClockFunction = std::function<std::int64_t()>;

}  // namespace pb
