// Exact products and floor divisions: signs, the 64-bit extremes, and agreement with the
// compiler's 128-bit type where it has one.
#include "toolkit/base/WideArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace pb {
namespace {

// Checks two functions on inputs whose products need more than 64 bits: FloorDivide, which divides
// a * b + c by d, and ProductExceeds, which compares two products. Tables worked by hand pin the
// signs, the exact cases and the extremes. Where __int128 exists, 20000 pseudo-random inputs must
// then give the same answers as that type.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kUMax = std::numeric_limits<std::uint64_t>::max();

// The remainder stays in 0 to d - 1 even for a negative numerator, so the quotient goes one below
// truncation: -7 / 2 gives -4 remainder 1, since -4 * 2 + 1 = -7.
TEST(FloorDivide, RoundsTowardMinusInfinityWithARemainderBelowTheDivisor) {
  struct Case {
    std::int64_t a, b, c, d, quotient, remainder;
  } cases[] = {
      {7, 1, 0, 2, 3, 1},
      {-7, 1, 0, 2, -4, 1},
      {7, -1, 0, 2, -4, 1},
      {-7, -1, 0, 2, 3, 1},
      {-6, 1, 0, 2, -3, 0},
      {3, 5, 2, 4, 4, 1},
      {0, 5, -1, 10, -1, 9},
      // Products far beyond 64 bits.
      {kMax, kMax, 0, kMax, kMax, 0},
      {kMax, -kMax, 0, kMax, -kMax, 0},
      {kMax, kMax, 1, kMax, kMax, 1},
      {std::int64_t(1) << 40, std::int64_t(1) << 40, 0, std::int64_t(1) << 30,
       std::int64_t(1) << 50, 0},
  };
  for (const Case& c : cases) {
    FloorDivision got = FloorDivide(c.a, c.b, c.c, c.d);
    EXPECT_EQ(got.Quotient, c.quotient) << c.a << " * " << c.b << " + " << c.c << " / " << c.d;
    EXPECT_EQ(got.Remainder, c.remainder) << c.a << " * " << c.b << " + " << c.c << " / " << c.d;
  }
}

TEST(ProductExceeds, ComparesFullProducts) {
  EXPECT_TRUE(ProductExceeds(kUMax, kUMax, kUMax, kUMax - 1));
  EXPECT_FALSE(ProductExceeds(kUMax, kUMax, kUMax, kUMax));
  EXPECT_FALSE(ProductExceeds(kUMax - 1, kUMax, kUMax, kUMax));
  // 2^32 * 2^32 is 2^64, one more than kUMax; a product cut to 64 bits would be 0 and compare as
  // smaller.
  EXPECT_TRUE(ProductExceeds(std::uint64_t(1) << 32, std::uint64_t(1) << 32, kUMax, 1));
  EXPECT_FALSE(ProductExceeds(0, kUMax, 0, 0));
}

#ifdef __SIZEOF_INT128__
TEST(WideArithmetic, AgreesWithTheCompilersWideType) {
  std::mt19937_64 random(12345);
  std::uniform_int_distribution<std::int64_t> factor(-(std::int64_t(1) << 62), std::int64_t(1)
                                                                                   << 62);
  std::uniform_int_distribution<std::int64_t> divisor(std::int64_t(1) << 40, std::int64_t(1) << 62);
  for (int n = 0; n < 20000; ++n) {
    // b stays within 2^38 and d is at least 2^40, so the quotient is about 2^60 at most and fits
    // its 64-bit field.
    const std::int64_t a = factor(random) >> (n % 40), b = factor(random) >> 24, c = factor(random);
    const std::int64_t d = divisor(random);
    const __int128 num = __int128(a) * b + c;
    __int128 q = num / d;
    // Built-in division truncates toward zero; a negative remainder marks the cases where the
    // floor is one lower.
    if (num % d < 0) --q;
    FloorDivision got = FloorDivide(a, b, c, d);
    ASSERT_EQ(got.Quotient, std::int64_t(q)) << a << " " << b << " " << c << " " << d;
    ASSERT_EQ(got.Remainder, std::int64_t(num - q * d));
    const std::uint64_t u[4] = {std::uint64_t(a), std::uint64_t(b), std::uint64_t(c),
                                std::uint64_t(d)};
    ASSERT_EQ(ProductExceeds(u[0], u[1], u[2], u[3]),
              (unsigned __int128)u[0] * u[1] > (unsigned __int128)u[2] * u[3]);
  }
}
#endif

}  // namespace
}  // namespace pb
