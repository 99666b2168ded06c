// The frame-skipping test: a row of numbered boxes of which exactly one is lit per refresh,
// cycling. A photograph exposed for longer than one cycle shows every box lit once when no
// frame was skipped; a dark box is a skipped frame, a brighter one a frame shown twice.
#pragma once
#include <cstdint>

#include "toolkit/base/Geometry.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

constexpr int kFrameSkippingBoxes = 10;
inline const char kFrameSkippingTitle[] = "Frame-skipping test";

// Box k (0 .. kFrameSkippingBoxes - 1) of a screen of that size: squares in one row across the
// middle, half a box apart.
Rect FrameSkippingBox(int k, int screenWidth, int screenHeight);
// The box lit at the n-th refresh since the test started.
inline int LitBox(std::int64_t refresh) { return int(refresh % kFrameSkippingBoxes); }

// The test's still picture: every box unlit, numbered, and how to read it; or, where frames
// cannot be presented in step with the display, why the test does not run.
void DrawFrameSkipping(Canvas& fond, bool inStep);
// The lit box, laid over the still picture on the lit box's place.
Bitmap LitBoxPicture(int screenWidth, int screenHeight);

}  // namespace pb
