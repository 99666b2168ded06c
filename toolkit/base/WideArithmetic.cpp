// 128-bit intermediates as pairs of 64-bit words.
#include "toolkit/base/WideArithmetic.h"

namespace pb {

namespace {

using std::uint64_t;

// Products of 64-bit values are held exactly in two words, so scaling and comparing cannot
// overflow midway. Signed division works on magnitudes and restores the sign at the end, rounding
// towards minus infinity.
struct U128 {
  uint64_t Hi = 0, Lo = 0;
};

U128 Multiply(uint64_t a, uint64_t b) {
  const uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
  const uint64_t lolo = aLo * bLo, hilo = aHi * bLo, lohi = aLo * bHi, hihi = aHi * bHi;
  // Three values below 2^32 cannot overflow 64 bits; the upper half of the sum is the carry into
  // Hi.
  const uint64_t middle = (lolo >> 32) + (hilo & 0xFFFFFFFFu) + (lohi & 0xFFFFFFFFu);
  return {hihi + (hilo >> 32) + (lohi >> 32) + (middle >> 32),
          (middle << 32) | (lolo & 0xFFFFFFFFu)};
}

U128 Negate(U128 v) {
  U128 r{~v.Hi, ~v.Lo + 1};
  if (r.Lo == 0) ++r.Hi;
  return r;
}

U128 Add(U128 v, std::int64_t c) {
  const uint64_t lo = v.Lo + uint64_t(c);
  // Sign-extends c to 128 bits; the wrapped low word then shows whether a carry is due.
  uint64_t hi = v.Hi + (c < 0 ? ~uint64_t(0) : 0);
  if (lo < v.Lo) ++hi;
  return {hi, lo};
}

bool IsNegative(U128 v) { return (v.Hi >> 63) != 0; }

// Negating as unsigned also handles the smallest int64, whose magnitude has no signed form.
uint64_t Magnitude(std::int64_t v) { return v < 0 ? 0 - uint64_t(v) : uint64_t(v); }

// Quotient and remainder of v / d when the quotient fits in 64 bits (v.Hi < d).
void DivideUnsigned(U128 v, uint64_t d, uint64_t& quotient, uint64_t& remainder) {
  uint64_t rem = v.Hi, q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    // A bit shifted out means the true remainder exceeds d, and the wrapping subtraction still
    // gives the right result.
    const bool carry = (rem >> 63) != 0;
    rem = (rem << 1) | ((v.Lo >> bit) & 1);
    q <<= 1;
    if (carry || rem >= d) {
      rem -= d;
      q |= 1;
    }
  }
  quotient = q;
  remainder = rem;
}

}  // namespace

// Computes (a * b + c) / d for positive d, with a remainder from 0 to d - 1; the quotient must fit
// in 64 bits.
FloorDivision FloorDivide(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  U128 v = Multiply(Magnitude(a), Magnitude(b));
  if ((a < 0) != (b < 0)) v = Negate(v);
  v = Add(v, c);
  const bool negative = IsNegative(v);
  uint64_t q, r;
  DivideUnsigned(negative ? Negate(v) : v, uint64_t(d), q, r);
  if (!negative) return {std::int64_t(q), std::int64_t(r)};
  if (r == 0) return {std::int64_t(0 - q), 0};
  // For -7 / 2 the magnitudes give 3 remainder 1, which becomes -4 remainder 1.
  return {std::int64_t(0 - q - 1), std::int64_t(uint64_t(d) - r)};
}

bool ProductExceeds(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  const U128 left = Multiply(a, b), right = Multiply(c, d);
  return left.Hi != right.Hi ? left.Hi > right.Hi : left.Lo > right.Lo;
}

}  // namespace pb
