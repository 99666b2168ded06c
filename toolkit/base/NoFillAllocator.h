// An allocator whose vectors grow without setting their new elements: for pixel memory that is
// written whole before it is read, where zero-filling megabytes would be a wasted pass.
#pragma once
#include <memory>
#include <utility>
#include <vector>

namespace pb {

template <class T>
struct NoFillAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = NoFillAllocator<U>;
  };
  NoFillAllocator() = default;
  template <class U>
  NoFillAllocator(const NoFillAllocator<U>&) {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// A vector whose resize leaves the new elements unset.
template <class T>
using NoFillVector = std::vector<T, NoFillAllocator<T>>;

}  // namespace pb
