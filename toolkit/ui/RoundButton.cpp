// Round push button with a four-state glyph strip.
#include "toolkit/ui/RoundButton.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/raster/Blit.h"

namespace pb {

void RoundButton::SetGlyphs(Bitmap strip) {
  glyphs_ = std::move(strip);
  Invalidate();
}

ButtonState RoundButton::State() const {
  if (!Enabled()) return ButtonState::Disabled;
  if (Pressed()) return ButtonState::Pressed;
  if (Hover()) return ButtonState::Hover;
  return ButtonState::Normal;
}

bool RoundButton::HitTest(int x, int y) const {
  // Twice the distance from the centre, compared with the diameters, in 64-bit integers: the
  // products pass 2^31 for a point a screen away, and long is 32 bits on Windows.
  std::int64_t dx = 2LL * x + 1 - Width(), dy = 2LL * y + 1 - Height();
  std::int64_t w = std::max(Width(), 1), h = std::max(Height(), 1);
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void RoundButton::Paint(Bitmap& target, Point origin, const Rect& clip) const {
  int side = glyphs_.Height();
  if (side <= 0) return;
  int frame = int(State());
  if ((frame + 1) * side > glyphs_.Width()) frame = 0;
  int x = origin.X + (Width() - side) / 2, y = origin.Y + (Height() - side) / 2;
  Rect area = clip.Intersect({x, y, x + side, y + side});
  std::uint32_t key = glyphs_.Row(side - 1)[0];
  Blit(glyphs_, {x - frame * side, y}, target, area, key);
}

}  // namespace pb
