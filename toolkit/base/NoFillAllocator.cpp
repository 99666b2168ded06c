// Pixel memory: huge pages for big blocks on Linux, plain blocks elsewhere.
#include "toolkit/base/NoFillAllocator.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace pb {

#if defined(__linux__)

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below a megabyte, rounding up to a whole huge page would waste more than it saves.
constexpr std::size_t kLargeBlock = std::size_t(1) << 20;

std::size_t HugeRounded(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  const std::size_t size = HugeRounded(bytes);
  void* block = ::operator new(size, std::align_val_t(kHugePage));
  // Only a hint: where huge pages are off or short, the block keeps small pages.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void FreePixelMemory(void* block, std::size_t bytes) noexcept {
  if (bytes < kLargeBlock) return ::operator delete(block, bytes);
  ::operator delete(block, HugeRounded(bytes), std::align_val_t(kHugePage));
}

#else

void* AllocatePixelMemory(std::size_t bytes) { return ::operator new(bytes); }

void FreePixelMemory(void* block, std::size_t bytes) noexcept { ::operator delete(block, bytes); }

#endif

}  // namespace pb
