// Pixel memory: huge pages for big blocks on Linux, kept for reuse once freed; plain blocks
// elsewhere.
#include "toolkit/base/NoFillAllocator.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <mutex>
#endif

namespace pb {

#if defined(__linux__)

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// From half a megabyte (a 3840-pixel bar 60 high is 0.9 MB) a huge page's single fault saves
// more than the memory rounding up to it costs; below, the rounding would waste too much.
constexpr std::size_t kLargeBlock = std::size_t(1) << 19;

std::size_t HugeRounded(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// Freed big blocks, kept to be handed out again at the same size: the same buffers come and
// go at every test (the painter's patches, an overlay's pictures, a surface), and memory the
// process has written is many times faster to write again than memory new to it. Blocks larger
// than a quarter of an 8K screen go back to the system, and so do the oldest beyond the limit.
class FreedBlocks {
 public:
  void* Take(std::size_t size) {
    std::lock_guard<std::mutex> hold(lock_);
    for (int i = count_ - 1; i >= 0; --i)
      if (blocks_[i].Size == size) {
        void* block = blocks_[i].Memory;
        Remove(i);
        return block;
      }
    return nullptr;
  }
  // False when the block is not kept and must be freed.
  bool Keep(void* block, std::size_t size) {
    if (size > kLargestKept) return false;
    std::lock_guard<std::mutex> hold(lock_);
    while (count_ > 0 && (count_ == kMostBlocks || bytes_ + size > kMostBytes)) {
      ::operator delete(blocks_[0].Memory, blocks_[0].Size, std::align_val_t(kHugePage));
      Remove(0);
    }
    blocks_[count_++] = {block, size};
    bytes_ += size;
    return true;
  }

 private:
  static constexpr std::size_t kLargestKept = std::size_t(34) << 20;
  static constexpr std::size_t kMostBytes = std::size_t(96) << 20;
  static constexpr int kMostBlocks = 8;
  struct Block {
    void* Memory;
    std::size_t Size;
  };
  void Remove(int i) {
    bytes_ -= blocks_[i].Size;
    for (int j = i + 1; j < count_; ++j) blocks_[j - 1] = blocks_[j];
    --count_;
  }
  std::mutex lock_;
  Block blocks_[kMostBlocks] = {};
  int count_ = 0;
  std::size_t bytes_ = 0;
};

// Never destroyed: pictures in static storage may be freed after it would have been.
FreedBlocks& Freed() {
  static FreedBlocks* freed = new FreedBlocks;
  return *freed;
}

// Under the address sanitizer freed memory must really be freed, so that it can be checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuse = false;
#else
constexpr bool kReuse = true;
#endif

}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  const std::size_t size = HugeRounded(bytes);
  if (void* block = kReuse ? Freed().Take(size) : nullptr) return block;
  void* block = ::operator new(size, std::align_val_t(kHugePage));
  // Only a hint: where huge pages are off or short, the block keeps small pages.
  madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void FreePixelMemory(void* block, std::size_t bytes) noexcept {
  if (bytes < kLargeBlock) return ::operator delete(block, bytes);
  const std::size_t size = HugeRounded(bytes);
  if (kReuse && Freed().Keep(block, size)) return;
  ::operator delete(block, size, std::align_val_t(kHugePage));
}

#else

void* AllocatePixelMemory(std::size_t bytes) { return ::operator new(bytes); }

void FreePixelMemory(void* block, std::size_t bytes) noexcept { ::operator delete(block, bytes); }

#endif

}  // namespace pb
