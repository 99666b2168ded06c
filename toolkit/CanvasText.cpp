// Text output on the canvas: UTF-8 text in the canvas font, top-left of its cell at the point.
#include <algorithm>
#include <string_view>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/FontEngine.h"

namespace pb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[i] and moves i past it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 ? (b < 0xF0 ? 2 : -1) : b >= 0xC2 ? 1 : -1;
  if (extra < 0) return kReplacement;
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

std::uint32_t Mix(std::uint32_t dst, std::uint32_t src, unsigned a) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
    out |= ((d * (255 - a) + s * a + 127) / 255) << shift;
  }
  return out;
}

// Lays the glyph's coverage over the bitmap, blending partial coverage with what is there.
void BlendGlyph(Bitmap& b, const GlyphImage& g, long long left, long long top,
                std::uint32_t pixel) {
  if (left >= b.Width() || top >= b.Height() || left + g.Width <= 0 || top + g.Height <= 0) return;
  Rect c = Rect{int(left), int(top), int(left) + g.Width, int(top) + g.Height}.Intersect(b.Bounds());
  for (int y = c.Top; y < c.Bottom; ++y) {
    const std::uint8_t* cov = g.Coverage.data() + std::size_t(y - top) * g.Width;
    std::uint32_t* row = b.Row(y);
    for (int x = c.Left; x < c.Right; ++x) {
      unsigned a = cov[x - left];
      if (a == 255)
        row[x] = pixel;
      else if (a != 0)
        row[x] = Mix(row[x], pixel, a);
    }
  }
}

struct PlacedGlyph {
  long long X;
  const GlyphImage* Glyph;
};

}  // namespace

void Canvas::TextOut(int x, int y, const std::string& utf8) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  if (!font || y >= Height() || (long long)y + font->Height() <= 0) return;
  // Glyphs whose pen position is past the right edge cannot show: stop there.
  std::vector<PlacedGlyph> run;
  long long pen = x;
  for (std::size_t i = 0; i < utf8.size() && pen < Width();) {
    const GlyphImage& g = font->Glyph(NextCodePoint(utf8, i));
    run.push_back({pen, &g});
    pen += g.Advance;
  }
  if (Brush.Style != BrushStyle::Clear) {
    // The cell is opaque in the brush colour whatever the brush's pattern.
    BrushStyle style = Brush.Style;
    Brush.Style = BrushStyle::Solid;
    FillRect(x, y, int(std::min<long long>(pen, Width())), y + font->Height());
    Brush.Style = style;
  }
  std::uint32_t pixel = ToPixel(Font.Color);
  for (const PlacedGlyph& p : run)
    BlendGlyph(*target_, *p.Glyph, p.X + p.Glyph->Left,
               (long long)y + font->Ascent() - p.Glyph->Top, pixel);
}

int Canvas::TextWidth(const std::string& utf8) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  if (!font) return 0;
  long long width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += font->Glyph(NextCodePoint(utf8, i)).Advance;
  return int(std::min<long long>(width, 1 << 30));
}

int Canvas::TextHeight(const std::string&) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  return font ? font->Height() : 0;
}

}  // namespace pb
