// Family 25's screen, the touch tests (variants 0 to 5) and the speaker test (variant 6): the
// test screen hands it the fresh canvas of fond where other families run their drawing.
#pragma once
#include "toolkit/raster/Canvas.h"

namespace pb {

class TouchSoundScreen {
 public:
  virtual ~TouchSoundScreen() = default;
  // Sets up the test of this variant on fond's fresh full-screen canvas, whose pixels are not
  // set: it paints every one. It may show `work` and bring it to the front, and start what the
  // test runs; the next ShowTest or ShowGallery hides `work` again. Fond is already shown.
  virtual void SetUp(Canvas& fond, int variant) = 0;
};

}  // namespace pb
