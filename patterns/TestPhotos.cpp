// Family 24: the test photographs.
#include "patterns/TestPhotos.h"

#include "patterns/AssetPictures.h"
#include "patterns/Patterns.h"

namespace pb {

namespace {

// num / den rounded to the nearest integer, halves to the even one (num, den > 0).
int RoundHalfEven(long long num, long long den) {
  long long q = num / den, twiceRest = 2 * (num % den);
  if (twiceRest > den || (twiceRest == den && q % 2 != 0)) ++q;
  return int(q);
}

// Black everywhere but inside image, which the photograph covers.
void FillBlackAround(Canvas& fond, const Rect& image) {
  fond.Brush.Color = clBlack;
  fond.Brush.Style = BrushStyle::Solid;
  const int w = fond.Width(), h = fond.Height();
  fond.FillRect(0, 0, w, image.Top);
  fond.FillRect(0, image.Bottom, w, h);
  fond.FillRect(0, image.Top, image.Left, image.Bottom);
  fond.FillRect(image.Right, image.Top, w, image.Bottom);
}

}  // namespace

Rect FittedPhotoRect(int sw, int sh) {
  if (double(sw) / sh >= 16.0 / 9.0) {
    int m = (sw - RoundHalfEven(sh * 16LL, 9)) / 2;
    return {m, 0, sw - m, sh};
  }
  int m = (sh - RoundHalfEven(sw * 9LL, 16)) / 2;
  return {0, m, sw, sh - m};
}

void DrawPhoto(Canvas& fond, const Bitmap& photo) {
  int sw = fond.Width(), sh = fond.Height();
  if (photo.Empty()) return FillBlackAround(fond, {});
  if (sw <= kPhotoWidth && sh <= kPhotoHeight) {
    fond.CopyRect({0, 0, sw, sh}, photo, {0, 0, sw, sh});
    return;
  }
  Rect dest = FittedPhotoRect(sw, sh);
  FillBlackAround(fond, dest);
  // At scale 1 (a 1920-wide 16:10 screen, a 1080-high wide one) the photograph is copied as is.
  if (dest.Width() == photo.Width() && dest.Height() == photo.Height())
    fond.Draw(dest.Left, dest.Top, photo);
  else
    fond.StretchDraw(dest, photo, ScaleFilter::Good);
}

void DrawTestPhoto(Canvas& fond, int variant) { DrawPhoto(fond, TestPhoto(variant)); }

}  // namespace pb
