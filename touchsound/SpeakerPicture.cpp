// The loudspeaker picture of the speaker test, drawn with the canvas: two cabinets flanking a
// large round woofer, in greys on black.
#include "toolkit/raster/Canvas.h"
#include "touchsound/TestPictures.h"

namespace pb {

namespace {

constexpr int kWidth = 570, kHeight = 130;
constexpr TColor kRim = 0xB4B4B4, kCabinet = 0x3C3C3C, kSurround = 0x5A5A5A, kCone = 0x282828,
                 kDustCap = 0x8C8C8C;

void Disc(Canvas& c, int cx, int cy, int r, TColor fill) {
  c.Brush.Color = fill;
  c.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// A driver seen from the front: rubber surround, cone, dust cap.
void Driver(Canvas& c, int cx, int cy, int r) {
  Disc(c, cx, cy, r, kSurround);
  Disc(c, cx, cy, r * 5 / 6, kCone);
  Disc(c, cx, cy, r / 3, kDustCap);
}

// A 90 x 120 cabinet with a tweeter above a woofer.
void Cabinet(Canvas& c, int left) {
  c.Brush.Color = kCabinet;
  c.Rectangle(left, 5, left + 90, 125);
  Driver(c, left + 45, 32, 15);
  Driver(c, left + 45, 88, 32);
}

}  // namespace

Bitmap DrawSpeakerPicture() {
  Bitmap picture(kWidth, kHeight, clBlack);
  Canvas c(picture);
  c.Pen = {kRim, 1, PenStyle::Solid};
  c.Brush.Style = BrushStyle::Solid;
  Cabinet(c, 20);
  Driver(c, kWidth / 2, kHeight / 2, 60);
  Cabinet(c, kWidth - 20 - 90);
  return picture;
}

const Bitmap& SpeakerPicture() {
  static const Bitmap picture = DrawSpeakerPicture();
  return picture;
}

}  // namespace pb
