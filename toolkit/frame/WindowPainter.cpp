// Painting frames into a window's own pixels.
#include "toolkit/frame/WindowPainter.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

// Rows of a large area given to one thread, as for a frame's redraw.
constexpr int kBandRows = 64;

// The layer of the picture living in the window's pixels when it lies beneath everything
// drawn, over the whole window and opaque; frame.Layers.size() when there is none.
std::size_t TenantLayer(const Frame& frame, const Bitmap* tenant, const Rect& bounds) {
  for (std::size_t i = 0; tenant && i < frame.Layers.size(); ++i) {
    const Layer& l = frame.Layers[i];
    if (l.Pixels == tenant && l.Dest == bounds && !l.Key) return i;
  }
  return frame.Layers.size();
}

// Copies area's rows between the window's pixels and a patch holding just that area, in bands.
void CopyPatch(PixelView pixels, const Rect& area, std::uint32_t* patch, bool intoPatch) {
  const std::size_t rowBytes = std::size_t(area.Width()) * 4;
  ForEachBand(area.Top, area.Bottom, kBandRows, [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* window = pixels.Row(y) + area.Left;
      std::uint32_t* kept = patch + std::size_t(y - area.Top) * area.Width();
      std::memcpy(intoPatch ? kept : window, intoPatch ? window : kept, rowBytes);
    }
  });
}

// The one value every pixel of area holds, or nothing when they differ: the top row is checked
// pixel by pixel, every other row compared with it whole (memcmp runs at memory speed). A band
// stops at the first row that differs, the others soon after.
std::optional<std::uint32_t> PlainValue(PixelView pixels, const Rect& area) {
  const std::uint32_t* top = pixels.Row(area.Top) + area.Left;
  const std::uint32_t first = top[0];
  if (std::any_of(top, top + area.Width(), [first](std::uint32_t p) { return p != first; }))
    return std::nullopt;
  const std::size_t rowBytes = std::size_t(area.Width()) * 4;
  std::atomic<bool> differs = false;
  ForEachBand(area.Top + 1, area.Bottom, kBandRows, [&](int bandTop, int bandBottom) {
    for (int y = bandTop; y < bandBottom && !differs.load(std::memory_order_relaxed); ++y)
      if (std::memcmp(pixels.Row(y) + area.Left, top, rowBytes) != 0)
        differs.store(true, std::memory_order_relaxed);
  });
  if (differs.load()) return std::nullopt;
  return first;
}

// Fills area with value: its top row pixel by pixel, the others copied from that row (memcpy
// writes far faster than a loop of single pixels).
void FillArea(PixelView pixels, const Rect& area, std::uint32_t value) {
  std::uint32_t* top = pixels.Row(area.Top) + area.Left;
  std::fill_n(top, area.Width(), value);
  const std::size_t rowBytes = std::size_t(area.Width()) * 4;
  ForEachBand(area.Top + 1, area.Bottom, kBandRows, [&](int bandTop, int bandBottom) {
    for (int y = bandTop; y < bandBottom; ++y)
      std::memcpy(pixels.Row(y) + area.Left, top, rowBytes);
  });
}

}  // namespace

std::vector<Rect> WindowPainter::Paint(const Frame& frame, PixelView pixels, bool full,
                                       const Send& send) {
  const Rect bounds = pixels.Bounds();
  if (pixels.Stride == pixels.Width)
    store_->Offer(pixels.Data, pixels.Width, pixels.Height);
  else
    store_->Withdraw();
  // A picture that moved in has drawn over what the window showed.
  if (store_->TakeMovedIn()) full = true;
  std::vector<Rect> areas = full ? std::vector<Rect>{bounds} : ChangedAreas(shown_, frame);
  // The picture stays in the window's pixels only while it shows beneath everything; where
  // something is drawn above it, its pixels are kept aside first.
  const std::size_t tenant = TenantLayer(frame, store_->Tenant(), bounds);
  if (tenant == frame.Layers.size()) store_->Evict();
  std::vector<Rect> drawn;
  for (const Rect& a : areas) {
    const Rect r = a.Intersect(bounds);
    if (r.Empty()) continue;
    for (std::size_t i = tenant + 1; i < frame.Layers.size(); ++i)
      Cover(pixels, frame.Layers[i].Dest.Intersect(r));
    drawn.push_back(r);
  }
  for (const Rect& r : drawn) DrawFrame(frame, pixels, r);
  if (send && !drawn.empty()) send(drawn);
  Uncover(pixels);
  shown_ = frame;
  return drawn;
}

void WindowPainter::Cover(PixelView pixels, const Rect& area) {
  if (area.Empty()) return;
  if (covered_ == patches_.size()) patches_.emplace_back();
  Patch& p = patches_[covered_++];
  p.Area = area;
  p.Plain = PlainValue(pixels, area);
  if (p.Plain) return;
  p.Pixels.resize(std::size_t(area.Width()) * area.Height());
  CopyPatch(pixels, area, p.Pixels.data(), true);
}

// Overlapping patches all hold the picture's own pixels, so the order only matters for
// clarity: the last kept is put back first.
void WindowPainter::Uncover(PixelView pixels) {
  while (covered_ > 0) {
    Patch& p = patches_[--covered_];
    if (p.Plain)
      FillArea(pixels, p.Area, *p.Plain);
    else
      CopyPatch(pixels, p.Area, p.Pixels.data(), false);
  }
}

}  // namespace pb
