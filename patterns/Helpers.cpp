// Drawing helpers shared by several families.
#include "patterns/Patterns.h"

namespace pb {

TColor LevelColour(int variant, int level) {
  static constexpr TColor kMask[7] = {0x010101, 0x010001, 0x000101, 0x010100,
                                      0x000001, 0x000100, 0x010000};
  if (variant < 0 || variant > 6) variant = 0;
  return TColor(level & 0xFF) * kMask[variant];
}

void TilePicture(Canvas& canvas, const Bitmap& picture, int pitch) {
  if (pitch <= 0) return;
  for (int i = 0; i <= canvas.Width() / pitch; ++i)
    for (int j = 0; j <= canvas.Height() / pitch; ++j) canvas.Draw(i * pitch, j * pitch, picture);
}

}  // namespace pb
