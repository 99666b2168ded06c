// Draws frames into a window's own pixels: only the areas that changed since the last frame,
// and, while a full-window picture lives in those pixels (BackingStore), only what lies above
// it. The surface presenter paints the window's pixels with it; the benchmarks, memory of the
// window's size.
//
// Whatever is drawn over that picture is drawn, sent to the display, and then taken away again:
// the picture's pixels there are kept aside just before and put back just after, inside Paint.
// So outside Paint the window's pixels are exactly the picture's, and reading or editing the
// picture needs nothing from the painter.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/base/NoFillAllocator.h"
#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/raster/BackingStore.h"

namespace pb {

class WindowPainter {
 public:
  using Send = std::function<void(const std::vector<Rect>& areas)>;

  explicit WindowPainter(std::shared_ptr<BackingStore> store) : store_(std::move(store)) {}
  ~WindowPainter() { store_->Withdraw(); }
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  // The frame of forms (the first the base). Valid until the next call.
  const Frame& Build(const std::vector<const Form*>& forms) { return builder_.Build(forms); }
  // Draws frame into pixels, everything when full is set (new pixels, exposure), and hands the
  // areas drawn to send, which must have the display take them before it returns; returns those
  // areas. Pixels whose rows lie one after another are offered to the backing store.
  std::vector<Rect> Paint(const Frame& frame, PixelView pixels, bool full, const Send& send = {});
  // The window's pixels are about to go: a picture in them keeps its pixels in its own memory.
  void PixelsGone() { store_->Withdraw(); }
  // What the window's pixels show, as of the last Paint.
  const Frame& Shown() const { return shown_; }

 private:
  // Keeps the pixels of area aside before something is drawn over them.
  void Cover(PixelView pixels, const Rect& area);
  // Puts every kept pixel back, the last kept first.
  void Uncover(PixelView pixels);

  struct Patch {
    Rect Area;
    // Set when every pixel of the area held this one value: only it is kept, and Pixels is
    // neither copied into nor grown (a layer over a plain area then costs no new memory).
    std::optional<std::uint32_t> Plain;
    // Kept between frames and grown unset: every pixel is copied in before it is read.
    NoFillVector<std::uint32_t> Pixels;
  };
  std::shared_ptr<BackingStore> store_;
  FrameBuilder builder_;
  Frame shown_;
  std::vector<Patch> patches_;
  std::size_t covered_ = 0;  // patches in use
};

}  // namespace pb
