// Exact arithmetic on products of two 64-bit numbers, for the canvas's rounding rules, in
// plain 64-bit operations (no compiler-specific 128-bit type).
#pragma once
#include <cstdint>

namespace pb {

// floor((a * b + c) / d) and its remainder (0 <= Remainder < d), for d > 0, with a * b + c
// computed exactly. The quotient must fit in 64 bits.
struct FloorDivision {
  std::int64_t Quotient;
  std::int64_t Remainder;
};
FloorDivision FloorDivide(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

// Whether a * b > c * d, exactly.
bool ProductExceeds(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d);

}  // namespace pb
