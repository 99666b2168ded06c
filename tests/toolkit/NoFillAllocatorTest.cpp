// Pixel memory: vectors grow, shrink and move their contents at every block size, and on Linux
// big blocks start on a huge-page boundary, which huge pages need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "toolkit/base/NoFillAllocator.h"

namespace pb {
namespace {

// Sizes in words on both sides of the megabyte where blocks change kind, and beyond 2 MB.
constexpr std::size_t kSizes[] = {1, 1000, (1 << 18) - 1, 1 << 18, (1 << 19) + 7, 3 << 20};

TEST(NoFillAllocator, GrowingAndShrinkingKeepTheContents) {
  for (std::size_t from : kSizes)
    for (std::size_t to : kSizes) {
      NoFillVector<std::uint32_t> v(from);
      std::iota(v.begin(), v.end(), 7u);
      v.resize(to);
      v.shrink_to_fit();
      const std::size_t kept = std::min(from, to);
      for (std::size_t i : {std::size_t(0), kept / 2, kept - 1})
        ASSERT_EQ(v[i], 7u + i) << from << " to " << to << " words, word " << i;
      NoFillVector<std::uint32_t> moved = std::move(v);
      ASSERT_EQ(moved[kept - 1], 7u + (kept - 1));
    }
}

#if defined(__linux__)
TEST(NoFillAllocator, BigBlocksStartOnAHugePage) {
  for (std::size_t words : {std::size_t(1) << 18, std::size_t(3) << 20}) {
    NoFillVector<std::uint32_t> v(words);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % (std::size_t(2) << 20), 0u) << words;
  }
}
#endif

}  // namespace
}  // namespace pb
