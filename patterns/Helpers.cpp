// Drawing helpers shared by several families.
#include <algorithm>
#include <cstdint>

#include "patterns/Patterns.h"
#include "patterns/RepeatRows.h"
#include "toolkit/base/BandPool.h"

namespace pb {

namespace {
// Rows per band of a copy down the screen given to one thread.
constexpr int kBandRows = 64;
// Rows per strip: enough that each copy moves a good run of memory, few enough that the strip
// stays in cache while its columns are drawn.
constexpr int kStripRows = 32;
}  // namespace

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
  RepeatDown(canvas, band, 0, 0, canvas.Height(), pitch);
}

// Row y takes strip row (y - top) mod pitch: that is where the last copy laid at a multiple of
// the pitch above y puts it, when the strip is that high. Split into bands of rows on all cores.
void RepeatDown(Canvas& canvas, const Bitmap& strip, int left, int top, int bottom, int pitch) {
  if (pitch <= 0 || strip.Empty()) return;
  const int first = std::max(top, 0), end = std::min(bottom, canvas.Height());
  ForEachBand(first, end, kBandRows, [&](int bandTop, int bandBottom) {
    Canvas rows(canvas.Target());
    for (int y = bandTop; y < bandBottom;) {
      const int offset = int((std::int64_t(y) - top) % pitch);
      const int run = std::min(pitch - offset, bandBottom - y);
      if (offset < strip.Height()) {
        const int n = std::min(run, strip.Height() - offset);
        rows.CopyRect({left, y, left + strip.Width(), y + n}, strip,
                      {0, offset, strip.Width(), offset + n});
      }
      y += run;
    }
  });
}

void RepeatRows(Canvas& fond, const Rect& band,
                const std::function<void(Canvas& strip)>& drawStrip) {
  const Rect visible = band.Intersect(fond.Target().Bounds());
  if (visible.Empty()) return;
  Bitmap strip(band.Width(), std::min(kStripRows, visible.Height()));
  Canvas stripCanvas(strip);
  drawStrip(stripCanvas);
  RepeatDown(fond, strip, band.Left, visible.Top, visible.Bottom, strip.Height());
}

}  // namespace pb
