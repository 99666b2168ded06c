// The monotonic millisecond clock that timers and trace timestamps read.
#pragma once
#include <cstdint>
#include <functional>

namespace pb {

// Milliseconds on a monotonic clock (unaffected by changes of the wall-clock time).
std::int64_t MonotonicMs();

// A clock the timers read; tests pass a fake one.
using ClockFunction = std::function<std::int64_t()>;

}  // namespace pb
