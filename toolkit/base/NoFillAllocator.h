// An allocator whose vectors grow without setting their new elements: for pixel memory that is
// written whole before it is read, where zero-filling megabytes would be a wasted pass. Its
// blocks come from PixelMemory, which asks for huge pages for big ones where it can.
#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace pb {

// Memory for pixels. Blocks of half a megabyte and more (a row of 3840 pixels 40 high) are, on
// Linux, aligned to and rounded up to whole 2 MB pages and advised to be backed by huge pages:
// the first write to memory new to the process takes a page fault per 4 KB page (some
// milliseconds per megabyte), a huge page one fault per 2 MB. Elsewhere they are plain blocks.
void* AllocatePixelMemory(std::size_t bytes);
// Frees a block from AllocatePixelMemory, given the same size.
void FreePixelMemory(void* block, std::size_t bytes) noexcept;

template <class T>
struct NoFillAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = NoFillAllocator<U>;
  };
  NoFillAllocator() = default;
  template <class U>
  NoFillAllocator(const NoFillAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocatePixelMemory(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { FreePixelMemory(p, n * sizeof(T)); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <class T, class U>
bool operator==(const NoFillAllocator<T>&, const NoFillAllocator<U>&) {
  return true;
}

// A vector whose resize leaves the new elements unset.
template <class T>
using NoFillVector = std::vector<T, NoFillAllocator<T>>;

}  // namespace pb
