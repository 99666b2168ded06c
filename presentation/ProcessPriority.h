// The process's scheduling priority for the tests that need it, as four codes.
#pragma once
#include <cstdint>
#include <optional>

namespace pb {

// Nice value of a priority code: 1 idle (19), 2 normal (0), 3 high (-10), 4 real time (-20);
// no value (no change) for any other code.
std::optional<int> NiceValueOf(std::uint8_t code);

// Sets the process's nice value for the code. The outcome is not examined: without the
// right to raise the priority the process simply stays where it is.
void SetProcessPriority(std::uint8_t code);

}  // namespace pb
