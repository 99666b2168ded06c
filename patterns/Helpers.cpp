// Drawing helpers shared by several families.
#include <algorithm>

#include "patterns/Patterns.h"
#include "patterns/RepeatRows.h"

namespace pb {

TColor LevelColour(int variant, int level) {
  static constexpr TColor kMask[7] = {0x010101, 0x010001, 0x000101, 0x010100,
                                      0x000001, 0x000100, 0x010000};
  if (variant < 0 || variant > 6) variant = 0;
  return TColor(level & 0xFF) * kMask[variant];
}

// Copies are laid columns outermost, so where copies overlap the one with the greatest column,
// then the greatest row, shows. Building one row of copies and copying that row down at every
// pitch gives the same winner for every pixel while moving long rows instead of short ones; it
// needs the copies to touch or overlap across, or the row would cover the gaps between them.
void TilePicture(Canvas& canvas, const Bitmap& picture, int pitch) {
  if (pitch <= 0 || picture.Empty()) return;
  const int lastI = canvas.Width() / pitch, lastJ = canvas.Height() / pitch;
  if (picture.Width() < pitch) {
    for (int i = 0; i <= lastI; ++i)
      for (int j = 0; j <= lastJ; ++j) canvas.Draw(i * pitch, j * pitch, picture);
    return;
  }
  Bitmap band(canvas.Width(), picture.Height());
  Canvas bandCanvas(band);
  for (int i = 0; i <= lastI; ++i) bandCanvas.Draw(i * pitch, 0, picture);
  for (int j = 0; j <= lastJ; ++j) canvas.Draw(0, j * pitch, band);
}

namespace {
// Rows per strip: enough that each copy moves a good run of memory, few enough that the strip
// stays in cache while its columns are drawn.
constexpr int kStripRows = 32;
}  // namespace

void RepeatRows(Canvas& fond, const Rect& band,
                const std::function<void(Canvas& strip)>& drawStrip) {
  const Rect visible = band.Intersect(fond.Target().Bounds());
  if (visible.Empty()) return;
  Bitmap strip(band.Width(), std::min(kStripRows, visible.Height()));
  Canvas stripCanvas(strip);
  drawStrip(stripCanvas);
  for (int y = visible.Top; y < visible.Bottom; y += strip.Height()) {
    const int rows = std::min(strip.Height(), visible.Bottom - y);
    fond.CopyRect({band.Left, y, band.Right, y + rows}, strip, {0, 0, strip.Width(), rows});
  }
}

}  // namespace pb
