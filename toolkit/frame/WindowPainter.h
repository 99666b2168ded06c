// Draws frames into a window's own pixels: only the areas that changed since the last frame,
// and, while a full-window picture lives in those pixels (ScreenLease), only what lies above
// it. The surface presenter paints the window's pixels with it; the benchmarks, memory of the
// window's size.
#pragma once
#include <memory>
#include <vector>

#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/raster/ScreenLease.h"

namespace pb {

class WindowPainter {
 public:
  explicit WindowPainter(std::shared_ptr<ScreenLease> lease) : lease_(std::move(lease)) {}
  ~WindowPainter() { lease_->Withdraw(); }
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  // The frame of forms (the first the base), with the picture in the window's pixels read
  // whole. Valid until the next call.
  const Frame& Build(const std::vector<const Form*>& forms);
  // Draws frame into pixels, everything when full is set (new pixels, exposure); returns the
  // areas drawn, to be sent to the display. Pixels whose rows lie one after another are lent.
  std::vector<Rect> Paint(const Frame& frame, PixelView pixels, bool full);
  // The window's pixels are about to go: a picture in them keeps its pixels in its own memory.
  void PixelsGone() { lease_->Withdraw(); }
  // What the window's pixels show, as of the last Paint.
  const Frame& Shown() const { return shown_; }

 private:
  std::shared_ptr<ScreenLease> lease_;
  FrameBuilder builder_;
  Frame shown_;
};

}  // namespace pb
