// Puts the forms on the window. Two ways: a GPU renderer with one texture per picture,
// uploaded only when the picture changes; or, without a GPU, the window's own pixels,
// where only the areas that changed are redrawn and sent. Both show the reference
// composition exactly.
#pragma once
#include <memory>
#include <vector>

#include "toolkit/frame/FrameTiming.h"
#include "toolkit/raster/BackingStore.h"
#include "toolkit/ui/Form.h"

struct SDL_Renderer;
struct SDL_Window;

namespace pb {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the forms (the first is the base, later showing ones overlays); everything is
  // redrawn when full is set (first frame, exposure).
  virtual FrameTiming Present(const std::vector<const Form*>& forms, bool full) = 0;
  // The window's size changed: pixels it holds are about to be replaced.
  virtual void WindowResized() {}
  virtual const char* Name() const = 0;
  // Whether Present waits for the display's refresh, so that frames presented back to back
  // step with it.
  virtual bool InStep() const { return false; }
};

std::unique_ptr<Presenter> MakeTexturePresenter(SDL_Renderer* renderer);
// nullptr when the window's pixels cannot be written as XRGB words. The window's pixels are
// lent through store (see BackingStore).
std::unique_ptr<Presenter> MakeSurfacePresenter(SDL_Window* window,
                                                std::shared_ptr<BackingStore> store);

}  // namespace pb
