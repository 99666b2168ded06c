// Drawing the program's own pictures with anti-aliased shapes.
#include "app/InterfacePictures.h"

#include <functional>
#include <map>
#include <vector>

#include "app/Shapes.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

using namespace shapes;

namespace {

// Builds the interface's bitmaps from anti-aliased regions. The functions returning a reference go
// through Kept, which stores the finished bitmap under an integer key, while HeaderBackground and
// BottomLine depend on caller sizes and build a new bitmap on every call. Transparent pictures
// follow a fixed order: paint the shapes over an opaque backdrop, then let FillOutside put
// kKeyColour on the pixels the outline does not touch, so edge pixels keep their blend.
constexpr int kGlyph = 40;

struct GlyphLook {
  TColor Disc, Rim, Ink;
  int Drop;  // pressed glyphs sink by a pixel
};

// clang-format off
constexpr GlyphLook kLooks[4] = {
    {0x002E2E2E, 0x00505050, 0x00E8E8E8, 0},  // normal
    {0x00404040, kAccentColour, 0x00FFFFFF, 0},  // hover
    {0x001C1C1C, kAccentColour, 0x00D0D0D0, 1},  // pressed
    {0x00383838, 0x00484848, 0x00787878, 0},  // disabled
};
// clang-format on

Region InkOf(Glyph glyph, double d) {
  switch (glyph) {
    case Glyph::BlueSquare: return RoundedBox(11, 11 + d, 29, 29 + d, 3);
    case Glyph::ChevronLeft:
      return Union({Stroke(23, 12 + d, 15, 20 + d, 3.5), Stroke(15, 20 + d, 23, 28 + d, 3.5)});
    case Glyph::ChevronRight:
      return Union({Stroke(17, 12 + d, 25, 20 + d, 3.5), Stroke(25, 20 + d, 17, 28 + d, 3.5)});
    case Glyph::LetterI:
      return Union({Box(18.5, 12 + d, 21.5, 28 + d), Box(15, 12 + d, 25, 14.5 + d),
                    Box(15, 25.5 + d, 25, 28 + d)});
    case Glyph::EqualsSign:
      return Union({Box(12, 15 + d, 28, 18 + d), Box(12, 22 + d, 28, 25 + d)});
    case Glyph::QuestionMark:
      // Angles run clockwise from the right because y grows downwards, so 180 to 450 goes from the
      // left over the top and right to the bottom, where the stem starts at (20, 21).
      return Union({Arc(20, 16 + d, 5, 3, 180, 450), Stroke(20, 21 + d, 20, 23.5 + d, 3),
                    Disc(20, 28 + d, 1.9)});
    case Glyph::Cross:
      return Union({Stroke(14, 14 + d, 26, 26 + d, 3.5), Stroke(26, 14 + d, 14, 26 + d, 3.5)});
  }
  // An empty box contains no point, so an unlisted glyph value paints nothing.
  return Box(0, 0, 0, 0);
}

Bitmap GlyphState(Glyph glyph, const GlyphLook& look) {
  // Edges blend towards the tool bar's mid grey, then everything outside the disc is keyed out.
  Bitmap b(kGlyph, kGlyph, 0x00B8B8B8);
  Region disc = Disc(20, 20, 19.5);
  Paint(b, disc, look.Rim);
  Paint(b, Disc(20, 20, 18), look.Disc);
  Region ink = InkOf(glyph, look.Drop);
  // The blue square takes its own gradient instead of look.Ink; the gradient's range moves with
  // Drop so that the shading sinks with the shape.
  if (glyph == Glyph::BlueSquare)
    PaintVertical(b, ink, 0x00FFB060, 0x00A03000, 11 + look.Drop, 29 + look.Drop);
  else
    Paint(b, ink, look.Ink);
  FillOutside(b, disc, kKeyColour);
  return b;
}

// Each picture is drawn once per run, on first use.
const Bitmap& Kept(int key, const std::function<Bitmap()>& draw) {
  // A map's entries stay where they are when others are added, so references handed out earlier
  // remain valid. The key alone decides the result: draw is not called when the key is present.
  static std::map<int, Bitmap> kept;
  auto it = kept.find(key);
  if (it == kept.end()) it = kept.emplace(key, draw()).first;
  return it->second;
}

// Base keys, to which the enum value or toggle state is added; the ranges must not overlap, or one
// picture would be returned for another.
enum KeptPicture { kGlyphs = 0, kArrows = 100, kFrame = 200, kToggles = 300 };

Bitmap DrawGlyphStrip(Glyph glyph) {
  Bitmap strip(4 * kGlyph, kGlyph);
  Canvas c(strip);
  for (int s = 0; s < 4; ++s) c.Draw(s * kGlyph, 0, GlyphState(glyph, kLooks[s]));
  return strip;
}

Bitmap DrawArrow(Arrow arrow) {
  bool side = arrow == Arrow::Left || arrow == Arrow::Right;
  int w = side ? kSideArrowWidth : kEndArrowWidth, h = side ? kSideArrowHeight : kEndArrowHeight;
  // Drawn pointing left in a 64 x 100 frame, then turned.
  auto at = [&](double u, double v) -> std::pair<double, double> {
    // Right mirrors u, Up swaps the axes and Down does both: the outline's tip (8, 50) becomes
    // (56, 50), (50, 8) and (50, 56).
    switch (arrow) {
      case Arrow::Left: return {u, v};
      case Arrow::Right: return {64 - u, v};
      case Arrow::Up: return {v, u};
      case Arrow::Down: return {v, 64 - u};
    }
    return {u, v};
  };
  auto tri = [&](double inset) {
    auto [x1, y1] = at(8 + inset * 1.6, 50);
    auto [x2, y2] = at(56 - inset, 10 + inset * 1.6);
    auto [x3, y3] = at(56 - inset, 90 - inset * 1.6);
    return Triangle(x1, y1, x2, y2, x3, y3);
  };
  // The near-black backdrop shows between the light inner triangle and the full outline, which
  // gives the arrow its dark rim.
  Bitmap b(w, h, 0x00101010);
  Paint(b, tri(3), 0x00D8D8D8);
  FillOutside(b, tri(0), kKeyColour);
  return b;
}

Bitmap DrawToggle(bool on) {
  Bitmap b(22, 22, kPageColour);
  Paint(b, RoundedBox(1, 1, 21, 21, 4), on ? kAccentColour : 0x005A5A5A);
  // When off, this smaller box leaves a lighter rim 1.5 pixels wide; when on, both boxes share a
  // colour and merge.
  Paint(b, RoundedBox(2.5, 2.5, 19.5, 19.5, 3), on ? kAccentColour : 0x00303030);
  if (on)
    Paint(b, Union({Stroke(6, 11.5, 9.5, 15, 2.6), Stroke(9.5, 15, 16, 7.5, 2.6)}), 0x00202020);
  return b;
}

}  // namespace

Bitmap HeaderBackground(int width, int height) {
  Bitmap b(width, height);
  Canvas c(b);
  for (int y = 0; y < height; ++y) {
    // Dividing by height - 1 makes the last row reach the darker colour exactly; a single row
    // would divide by zero, so it uses 0.
    c.Brush.Color = Mix(0x00D4D4D4, 0x009C9C9C, height > 1 ? double(y) / (height - 1) : 0);
    c.FillRect(0, y, width, y + 1);
  }
  c.Brush.Color = 0x00E8E8E8;  // a highlight along the top edge
  c.FillRect(0, 0, width, 1);
  return b;
}

Bitmap BottomLine(int width) {
  Bitmap b(width, 2);
  Canvas c(b);
  c.Brush.Color = 0x002C2C2C;
  c.Pen.Color = 0x001E1E1E;
  c.Rectangle(0, 0, width, 2);
  return b;
}

const Bitmap& GlyphStrip(Glyph glyph) {
  return Kept(kGlyphs + int(glyph), [glyph] { return DrawGlyphStrip(glyph); });
}

const Bitmap& ArrowPicture(Arrow arrow) {
  return Kept(kArrows + int(arrow), [arrow] { return DrawArrow(arrow); });
}

const Bitmap& FramePicture() {
  return Kept(kFrame, [] {
    Bitmap b(116, 116, kPageColour);
    Paint(b, RoundedBox(0, 0, 116, 116, 5), kAccentColour);
    return b;
  });
}

const Bitmap& TogglePicture(bool on) {
  return Kept(kToggles + on, [on] { return DrawToggle(on); });
}

}  // namespace pb
