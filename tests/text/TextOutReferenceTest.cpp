// TextOut against a plain reference drawing: fill the cell, then lay each glyph's coverage
// pixel by pixel, blending with what is there.
#include <gtest/gtest.h>

#include <string>

#include "tests/text/TextCheck.h"
#include "toolkit/text/FontEngine.h"

namespace pb::test {
namespace {

// Mixes each 8-bit channel on its own as (d * (255 - a) + s * a) / 255, where adding 127 first
// rounds to the nearest value. With d = 160, s = 16 and a = 128 the sum is 22368, and (22368 +
// 127) / 255 gives 88 where plain truncation would give 87. Coverage 0 returns under and 255
// returns ink exactly.
TColor ReferenceBlend(TColor under, TColor ink, int a) {
  auto channel = [&](int shift) {
    int d = (under >> shift) & 0xFF, s = (ink >> shift) & 0xFF;
    return TColor((d * (255 - a) + s * a + 127) / 255) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

// Covers code points up to U+FFFF, which is enough for the texts below. U+0301 takes the two-byte
// branch: 0x301 >> 6 is 0x0C and the low six bits are 1, giving the bytes CC 81.
std::string Utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Returns void because ASSERT_NE needs that; a failed assertion leaves only this function, not the
// test that called it.
void ReferenceTextOut(Bitmap& b, const TFont& font, const TBrush& brush, int x, int y,
                      const std::u32string& text) {
  SizedFont* f = FontEngine::Shared().Get(font);
  ASSERT_NE(f, nullptr);
  // The advances are summed first because the whole cell must be filled before any glyph is laid.
  // Filling glyph by glyph would wipe ink that reaches into a neighbour's cell.
  int pen = x;
  for (char32_t ch : text) pen += f->Glyph(ch).Advance;
  // Any style but Clear fills the cell solidly, so the DiagCross case expects plain brush colour
  // and no hatch. Cells partly off the bitmap rely on SetPixel ignoring outside writes.
  if (brush.Style != BrushStyle::Clear)
    for (int py = y; py < y + f->Height(); ++py)
      for (int px = x; px < pen; ++px) b.SetPixel(px, py, brush.Color);
  pen = x;
  for (char32_t ch : text) {
    const GlyphImage& g = f->Glyph(ch);
    std::vector<std::uint8_t> cov = g.Coverage();
    for (int gy = 0; gy < g.Height; ++gy)
      for (int gx = 0; gx < g.Width; ++gx) {
        // g.Left shifts the image from the pen, and g.Top counts up from the baseline at y +
        // Ascent(), so a tall accent can land above y.
        int px = pen + g.Left + gx, py = y + f->Ascent() - g.Top + gy;
        int a = cov[std::size_t(gy) * g.Width + gx];
        // The blend reads the current pixel, so where glyphs overlap the later one mixes with the
        // earlier one's ink.
        if (a && px >= 0 && py >= 0 && px < b.Width() && py < b.Height())
          b.SetPixel(px, py, ReferenceBlend(b.GetPixel(px, py), font.Color, a));
      }
    pen += g.Advance;
  }
}

TEST(TextOut, MatchesThePlainReference) {
  // Overlapping neighbours, a zero-width accent drawn over the letter before it, and letters
  // whose accents rise above the cell.
  const std::u32string texts[] = {
      U"ff fj Tj AV LT /j",          U"W.W|W_W", U"Hg(0)@", U"1.2", U"~{}[]^`",
      U"e\u0301 \u01FA\u00C5\u00C9j"};
  struct Style {
    bool Bold, Antialiased;
    int Size;
    BrushStyle Brush;
  };
  // clang-format off
  const Style styles[] = {
      {false, false, 13, BrushStyle::Solid}, {true, true, 13, BrushStyle::Solid},
      {false, true, 30, BrushStyle::Solid},  {true, true, 61, BrushStyle::Clear},
      {false, true, 9, BrushStyle::Clear},   {true, false, 20, BrushStyle::DiagCross}};
  // clang-format on
  const Point places[] = {{3, 2}, {-9, -6}, {150, 40}};
  for (const Style& s : styles)
    for (const std::u32string& text : texts)
      for (Point at : places) {
        SCOPED_TRACE(::testing::Message()
                     << Utf8(text) << " size " << s.Size << " bold " << s.Bold << " aa "
                     << s.Antialiased << " at " << at.X << "," << at.Y);
        // A speckled background, so that blends over it show.
        Bitmap got(200, 70, 0x3060A0);
        // Sets one light pixel in every third column, with the row wrapping at 70: i = 72 lands on
        // row 2.
        for (int i = 0; i < 200; i += 3) got.SetPixel(i, i % 70, 0xF0F0F0);
        // Copied before any drawing, so both bitmaps start from the same speckles.
        Bitmap want = got;
        Canvas c(got);
        c.Font = Arial13(s.Bold, s.Antialiased, 0x20E010);
        c.Font.Size = s.Size;
        c.Brush = {0x102030, s.Brush};
        c.TextOut(at.X, at.Y, Utf8(text));
        // Takes font and brush from the canvas, so both drawings share the same settings,
        // including the size changed after Arial13.
        ReferenceTextOut(want, c.Font, c.Brush, at.X, at.Y, text);
        ASSERT_TRUE(EveryPixelIs(got, [&](int x, int y) { return want.GetPixel(x, y); }));
      }
}

}  // namespace
}  // namespace pb::test
