// Painting frames into a window's own pixels.
#include "toolkit/frame/WindowPainter.h"

namespace pb {

namespace {

// The layer of the picture living in the window's pixels when it lies beneath everything
// drawn, over the whole window and opaque; frame.Layers.size() when there is none.
std::size_t TenantLayer(const Frame& frame, const ScreenLease& lease, const Rect& bounds) {
  for (std::size_t i = 0; i < frame.Layers.size(); ++i) {
    const Layer& l = frame.Layers[i];
    if (l.Pixels == lease.Tenant() && l.Dest == bounds && !l.Key) return i;
  }
  return frame.Layers.size();
}

}  // namespace

const Frame& WindowPainter::Build(const std::vector<const Form*>& forms) {
  lease_->Restore();
  return builder_.Build(forms);
}

std::vector<Rect> WindowPainter::Paint(const Frame& frame, PixelView pixels, bool full) {
  const Rect bounds = pixels.Bounds();
  if (pixels.Stride == pixels.Width)
    lease_->Offer(pixels.Data, pixels.Width, pixels.Height);
  else
    lease_->Withdraw();
  // A picture that moved in has drawn over what the window showed.
  if (lease_->TakeMovedIn()) full = true;
  std::vector<Rect> areas = full ? std::vector<Rect>{bounds} : ChangedAreas(shown_, frame);
  for (const Rect& r : lease_->TakeRestored()) areas.push_back(r);
  // The picture stays in the window's pixels only while it shows beneath everything; what is
  // drawn above it first has the picture's pixels there kept aside.
  const std::size_t tenant = TenantLayer(frame, *lease_, bounds);
  if (tenant == frame.Layers.size()) lease_->Evict();
  for (std::size_t i = tenant + 1; i < frame.Layers.size(); ++i)
    lease_->Cover(frame.Layers[i].Dest);
  std::vector<Rect> drawn;
  for (const Rect& a : areas) {
    const Rect r = a.Intersect(bounds);
    if (r.Empty()) continue;
    DrawFrame(frame, pixels, r);
    drawn.push_back(r);
  }
  shown_ = frame;
  return drawn;
}

}  // namespace pb
