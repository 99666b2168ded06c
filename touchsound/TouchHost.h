// What the touch tests need from the windows around them: the information bar, the
// confirmation sound, the screen, and the way back to the gallery.
#pragma once
#include <string>

#include "toolkit/base/Colour.h"

namespace pb {

class TouchHost {
 public:
  virtual ~TouchHost() = default;
  // The bar's title.
  virtual void SetBarTitle(const std::string& text) = 0;
  // A touch at screen pixel (x, y): the bar's countdown restarts, its position readout shows
  // the point, and the bar shows or hides by the settings.
  virtual void TouchReadout(int x, int y) = 0;
  // The pointer over the surface: countdown restarts, position and colour readouts.
  virtual void PointerReadouts(int x, int y, TColor colour) = 0;
  // Starts the confirmation clip; any failure is ignored.
  virtual void PlayOk() = 0;
  // Shows what the screen holds now, in the middle of a step.
  virtual void PresentNow() = 0;
  virtual void ShowGallery() = 0;
};

// A host with no window, bar or sound: for drawing the tests headless and for fuzzing them.
class QuietTouchHost : public TouchHost {
 public:
  void SetBarTitle(const std::string&) override {}
  void TouchReadout(int, int) override {}
  void PointerReadouts(int, int, TColor) override {}
  void PlayOk() override {}
  void PresentNow() override {}
  void ShowGallery() override {}
};

}  // namespace pb
