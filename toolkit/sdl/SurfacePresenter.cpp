// Presenting into the window's own pixels (WindowPainter): only the areas that changed are
// redrawn and sent to the display, and a full-window picture may live in those pixels.
#include <SDL.h>

#include <unordered_set>

#include "toolkit/base/Clock.h"
#include "toolkit/frame/WindowPainter.h"
#include "toolkit/sdl/Presenter.h"

#ifdef _WIN32
#include <windows.h>  // GdiFlush
#endif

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
  SurfacePresenter(SDL_Window* window, std::shared_ptr<BackingStore> store)
      : window_(window), painter_(std::move(store)) {}
  FrameTiming Present(const std::vector<const Form*>& forms, bool full) override;
  void WindowResized() override;
  const char* Name() const override { return "surface"; }

 private:
  std::int64_t NewPictures(const Frame& frame) const;
  bool Draw(const Frame& frame, bool full, FrameTiming& timing);

  SDL_Window* window_;
  WindowPainter painter_;
  // The window's pixels. SDL frees them when it makes new ones, after a resize; a picture may
  // live in them, so new ones are asked for only once that picture has moved out.
  SDL_Surface* surface_ = nullptr;
};

// Pictures in frame that the window has not shown yet.
std::int64_t SurfacePresenter::NewPictures(const Frame& frame) const {
  std::unordered_set<std::uint64_t> old;
  for (const Layer& l : painter_.Shown().Layers) old.insert(l.Revision);
  std::int64_t n = 0;
  for (const Layer& l : frame.Layers) n += old.count(l.Revision) == 0;
  return n;
}

void SurfacePresenter::WindowResized() {
  painter_.PixelsGone();
  surface_ = nullptr;
}

// Draws the frame into the window's pixels; false when SDL no longer takes them (resized).
bool SurfacePresenter::Draw(const Frame& frame, bool full, FrameTiming& timing) {
  SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!XrgbWords(s)) return true;
  if (s != surface_) full = true;
  surface_ = s;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  PixelView view(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
  bool sent = true, handed = false;
  // SDL copies the areas to the display before it returns (the X server's copy, a texture
  // upload, a blit from the window's bitmap), so the painter may take back what lies over a
  // picture in the window's pixels right after.
  painter_.Paint(frame, view, full, [&](const std::vector<Rect>& areas) {
    std::vector<SDL_Rect> rects;
    for (const Rect& r : areas) {
      rects.push_back({r.Left, r.Top, r.Width(), r.Height()});
      timing.RedrawnPixels += std::int64_t(r.Width()) * r.Height();
    }
    timing.ComposedMs = MonotonicMs();
    timing.HandedMs = MonotonicMs();
    handed = true;
    sent = SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) == 0;
#ifdef _WIN32
    GdiFlush();  // the blit from the window's bitmap may wait in GDI's batch otherwise
#endif
  });
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!handed) timing.ComposedMs = timing.HandedMs = MonotonicMs();
  return sent;
}

FrameTiming SurfacePresenter::Present(const std::vector<const Form*>& forms, bool full) {
  FrameTiming timing;
  timing.StartedMs = MonotonicMs();
  const Frame& frame = painter_.Build(forms);
  timing.PictureUploads = NewPictures(frame);
  if (!Draw(frame, full, timing)) {
    // The window was resized and its event has not come yet: new pixels, drawn whole.
    WindowResized();
    timing.RedrawnPixels = 0;
    Draw(frame, true, timing);
  }
  timing.PresentedMs = MonotonicMs();
  return timing;
}

}  // namespace

std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window,
                                                std::shared_ptr<BackingStore> store) {
  if (!XrgbWords(SDL_GetWindowSurface(window))) return nullptr;
  return std::make_unique<SurfacePresenter>(window, std::move(store));
}

}  // namespace pb
