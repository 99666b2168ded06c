// Presenting into the window's own pixels: only the areas that changed since the last
// frame are redrawn from the picture list and sent to the display.
#include <SDL.h>

#include <unordered_set>

#include "toolkit/Clock.h"
#include "toolkit/FrameBuilder.h"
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
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  FrameTiming Present(const std::vector<const Form*>& forms, bool full) override;
  const char* Name() const override { return "surface"; }

 private:
  std::int64_t NewPictures(const Frame& frame) const;

  SDL_Window* window_;
  FrameBuilder builder_;
  Frame shown_;  // what the window shows (its pictures are not kept)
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

FrameTiming SurfacePresenter::Present(const std::vector<const Form*>& forms, bool full) {
  FrameTiming timing;
  timing.StartedMs = MonotonicMs();
  const Frame& frame = builder_.Build(forms);
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!XrgbWords(s)) return timing;
  // A new surface (first frame, resized window) holds nothing yet.
  if (s != surface_) full = true;
  surface_ = s;
  Rect bounds{0, 0, s->w, s->h};
  std::vector<Rect> areas = full ? std::vector<Rect>{bounds} : ChangedAreas(shown_, frame);
  std::vector<SDL_Rect> rects;
  PixelView view(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (const Rect& a : areas) {
    Rect r = a.Intersect(bounds);
    if (r.Empty()) continue;
    DrawFrame(frame, view, r);
    rects.push_back({r.Left, r.Top, r.Width(), r.Height()});
    timing.RedrawnPixels += std::int64_t(r.Width()) * r.Height();
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  timing.PictureUploads = NewPictures(frame);
  shown_ = frame;
  timing.ComposedMs = MonotonicMs();
  timing.HandedMs = MonotonicMs();
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window) {
  if (!XrgbWords(SDL_GetWindowSurface(window))) return nullptr;
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace pb
