// Presenting into the window's own pixels: only the areas that changed since the last
// frame are redrawn from the picture list and sent to the display. A full-window picture at
// the bottom may live in those pixels (ScreenLease); it is then drawn straight onto the screen
// and a frame copies only what lies above it.
#include <SDL.h>

#include <unordered_set>

#include "toolkit/Clock.h"
#include "toolkit/FrameBuilder.h"
#include "toolkit/ScreenLease.h"
#include "toolkit/sdl/Presenter.h"

namespace pb {

namespace {

bool XrgbWords(const SDL_Surface* s) {
  return s &&
         (s->format->format == SDL_PIXELFORMAT_RGB888 ||
          s->format->format == SDL_PIXELFORMAT_ARGB8888) &&
         s->pitch % 4 == 0;
}

class SurfacePresenter : public Presenter {
 public:
  SurfacePresenter(SDL_Window* window, std::shared_ptr<ScreenLease> lease)
      : window_(window), lease_(std::move(lease)) {}
  ~SurfacePresenter() override { lease_->Withdraw(); }
  FrameTiming Present(const std::vector<const Form*>& forms, bool full) override;
  void WindowResized() override;
  const char* Name() const override { return "surface"; }

 private:
  std::int64_t NewPictures(const Frame& frame) const;
  bool Draw(const Frame& frame, bool full, FrameTiming& timing);

  SDL_Window* window_;
  std::shared_ptr<ScreenLease> lease_;
  FrameBuilder builder_;
  Frame shown_;  // what the window shows (its pictures are not kept)
  // The window's pixels. SDL frees them when it makes new ones, after a resize; a picture may
  // live in them, so new ones are asked for only once that picture has moved out.
  SDL_Surface* surface_ = nullptr;
};

// Pictures in frame that the window has not shown yet.
std::int64_t SurfacePresenter::NewPictures(const Frame& frame) const {
  std::unordered_set<std::uint64_t> old;
  for (const ScreenLayer& l : shown_.Layers) old.insert(l.Revision);
  std::int64_t n = 0;
  for (const ScreenLayer& l : frame.Layers) n += old.count(l.Revision) == 0;
  return n;
}

void SurfacePresenter::WindowResized() {
  lease_->Withdraw();
  surface_ = nullptr;
}

// The index of the picture living in the window's pixels when it lies at the bottom of what
// shows, over the whole window and opaque; frame.Layers.size() when there is none.
std::size_t TenantLayer(const Frame& frame, const ScreenLease& lease, const Rect& bounds) {
  for (std::size_t i = 0; i < frame.Layers.size(); ++i) {
    const ScreenLayer& l = frame.Layers[i];
    if (l.Pixels == lease.Tenant() && l.Dest == bounds && !l.Key) return i;
  }
  return frame.Layers.size();
}

// Draws the frame into the window's pixels; false when SDL no longer takes them (resized).
bool SurfacePresenter::Draw(const Frame& frame, bool full, FrameTiming& timing) {
  SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!XrgbWords(s)) return true;
  if (s != surface_) full = true;
  surface_ = s;
  Rect bounds{0, 0, s->w, s->h};
  auto* pixels = static_cast<std::uint32_t*>(s->pixels);
  if (s->pitch == s->w * 4 && !SDL_MUSTLOCK(s))
    lease_->Offer(pixels, s->w, s->h);
  else
    lease_->Withdraw();
  // A picture that moved in has drawn over what the window showed.
  if (lease_->TakeMovedIn()) full = true;
  std::vector<Rect> areas = full ? std::vector<Rect>{bounds} : ChangedAreas(shown_, frame);
  for (const Rect& r : lease_->TakeRestored()) areas.push_back(r);
  // The picture in the window's pixels stays there only while it shows beneath everything;
  // what is drawn above it first has the picture's pixels kept aside.
  const std::size_t tenant = TenantLayer(frame, *lease_, bounds);
  if (tenant == frame.Layers.size()) lease_->Evict();
  for (std::size_t i = tenant + 1; i < frame.Layers.size(); ++i) lease_->Cover(frame.Layers[i].Dest);

  std::vector<SDL_Rect> rects;
  PixelView view(pixels, s->w, s->h, s->pitch / 4);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (const Rect& a : areas) {
    Rect r = a.Intersect(bounds);
    if (r.Empty()) continue;
    DrawFrame(frame, view, r);
    rects.push_back({r.Left, r.Top, r.Width(), r.Height()});
    timing.RedrawnPixels += std::int64_t(r.Width()) * r.Height();
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  timing.ComposedMs = MonotonicMs();
  timing.HandedMs = MonotonicMs();
  if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0)
    return false;
  return true;
}

FrameTiming SurfacePresenter::Present(const std::vector<const Form*>& forms, bool full) {
  FrameTiming timing;
  timing.StartedMs = MonotonicMs();
  // The picture's own pixels everywhere before anything reads it.
  lease_->Restore();
  const Frame& frame = builder_.Build(forms);
  if (!Draw(frame, full, timing)) {
    // The window was resized and its event has not come yet: new pixels, drawn whole.
    WindowResized();
    timing.RedrawnPixels = 0;
    Draw(frame, true, timing);
  }
  timing.PictureUploads = NewPictures(frame);
  shown_ = frame;
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window,
                                                std::shared_ptr<ScreenLease> lease) {
  if (!XrgbWords(SDL_GetWindowSurface(window))) return nullptr;
  return std::make_unique<SurfacePresenter>(window, std::move(lease));
}

}  // namespace pb
