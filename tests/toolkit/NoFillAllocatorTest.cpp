// Pixel memory: vectors grow, shrink and move their contents at every block size; on Linux big
// blocks start on a huge-page boundary, which huge pages need, and are reused once freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "toolkit/base/NoFillAllocator.h"

namespace pb {
namespace {

// Sizes in words on both sides of the half megabyte where blocks change kind, and beyond 2 MB.
constexpr std::size_t kSizes[] = {1, 1000, (1 << 17) - 1, 1 << 17, (1 << 19) + 7, 3 << 20};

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
  for (std::size_t words : {std::size_t(1) << 17, std::size_t(3) << 20}) {
    NoFillVector<std::uint32_t> v(words);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % (std::size_t(2) << 20), 0u) << words;
  }
}
#endif

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
// A freed big block is handed out again for the same whole huge pages: memory written before.
TEST(NoFillAllocator, AFreedBigBlockIsReusedAtTheSameSize) {
  const std::size_t bytes = std::size_t(3) << 20;
  void* first = AllocatePixelMemory(bytes);
  FreePixelMemory(first, bytes);
  void* again = AllocatePixelMemory(bytes + 5);
  EXPECT_EQ(again, first);
  FreePixelMemory(again, bytes + 5);
}
#endif

}  // namespace
}  // namespace pb
