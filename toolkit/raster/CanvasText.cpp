// Text output on the canvas: UTF-8 text in the canvas font, top-left of its cell at the point.
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <vector>

#include "toolkit/base/BandPool.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/text/FontEngine.h"

namespace pb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kGlyphBandRows = 8;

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

// dst + (src - dst) * a / 255 per channel, rounded to nearest; red and blue share one multiply.
std::uint32_t Mix(std::uint32_t dst, std::uint32_t src, unsigned a) {
  const unsigned ia = 255 - a;
  std::uint32_t rb = (dst & 0xFF00FF) * ia + (src & 0xFF00FF) * a + 0x800080;
  std::uint32_t g = (dst & 0x00FF00) * ia + (src & 0x00FF00) * a + 0x008000;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
  return rb | g;
}

// The text colour and its blends over the cell colour, which is what glyphs mostly lie on.
struct Ink {
  std::uint32_t Pixel;
  std::uint32_t Cell;             // meaningful only with a table
  const std::uint32_t* OverCell;  // OverCell[a] = Mix(Cell, Pixel, a), or nullptr
  std::uint32_t Blend(std::uint32_t dst, unsigned a) const {
    return OverCell && dst == Cell ? OverCell[a] : Mix(dst, Pixel, a);
  }
};

// One row of a glyph whose left column is at left, clipped to [0, width). On the cell, every
// value comes from the table (coverage 0 gives the cell colour that is there anyway); elsewhere
// covered pixels take the text colour, partly covered ones blend it with what is there.
void DrawGlyphRow(std::uint32_t* row, int width, const GlyphImage& g, int gy, int left,
                  const Ink& ink, bool onCell) {
  const GlyphImage::RowExtent& e = g.Rows[gy];
  const int from = std::max<int>(e.Begin, -left), to = std::min<int>(e.End, width - left);
  if (from >= to) return;
  std::uint32_t* out = row + (left + from);
  const std::uint8_t* alpha = g.Alphas.data() + e.Offset + (from - e.Begin);
  const int n = to - from;
  if (onCell) {
    for (int i = 0; i < n; ++i) out[i] = ink.OverCell[alpha[i]];
    return;
  }
  for (int i = 0; i < n; ++i)
    if (alpha[i] == 255)
      out[i] = ink.Pixel;
    else if (alpha[i] != 0)
      out[i] = ink.Blend(out[i], alpha[i]);
}

// A glyph that shows on the canvas, at its bitmap's top-left corner.
struct PlacedGlyph {
  int Left;
  long long Top;
  const GlyphImage* Glyph;
};

// Lays out the glyphs that can show on a canvas width pixels wide; returns the pen position
// after the last one laid out, which is where the cell ends unless it is cut by the right edge.
long long PlaceGlyphs(SizedFont& font, int x, int y, const std::string& utf8, int width,
                      std::vector<PlacedGlyph>& run) {
  const long long baseline = (long long)y + font.Ascent();
  run.reserve(utf8.size());
  long long pen = x;
  // Glyphs whose pen position is past the right edge cannot show: stop there.
  for (std::size_t i = 0; i < utf8.size() && pen < width;) {
    const GlyphImage& g = font.Glyph(NextCodePoint(utf8, i));
    const long long left = pen + g.Left;
    if (left < width && left + g.Width > 0 && g.Height > 0)
      run.push_back({int(left), baseline - g.Top, &g});
    pen += g.Advance;
  }
  return pen;
}

// Draws the glyphs in order. One inside the cell that overlaps no glyph before it lies on plain
// cell colour, so with a table its blends come from there without reading the canvas.
// A large run is drawn in bands of rows on every core: each band draws its rows of every glyph
// in the same order, which gives the pixels of one pass.
void DrawGlyphs(Bitmap& b, const std::vector<PlacedGlyph>& run, long long cellLeft,
                long long cellTop, long long cellRight, long long cellBottom, const Ink& ink) {
  if (run.empty()) return;
  std::vector<char> onCell(run.size());
  long long inkedRight = LLONG_MIN, top = LLONG_MAX, bottom = LLONG_MIN;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const PlacedGlyph& p = run[i];
    const GlyphImage& g = *p.Glyph;
    onCell[i] = ink.OverCell && p.Left >= inkedRight && p.Left >= cellLeft &&
                p.Left + g.Width <= cellRight && p.Top >= cellTop && p.Top + g.Height <= cellBottom;
    inkedRight = std::max(inkedRight, (long long)p.Left + g.Width);
    top = std::min(top, p.Top);
    bottom = std::max(bottom, p.Top + g.Height);
  }
  const int from = int(std::max(top, 0LL)), to = int(std::min<long long>(bottom, b.Height()));
  auto draw = [&](int bandTop, int bandBottom) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      const PlacedGlyph& p = run[i];
      const int first = int(std::max<long long>(p.Top, bandTop));
      const int end = int(std::min<long long>(p.Top + p.Glyph->Height, bandBottom));
      for (int r = first; r < end; ++r)
        DrawGlyphRow(b.Row(r), b.Width(), *p.Glyph, int(r - p.Top), p.Left, ink, onCell[i]);
    }
  };
  constexpr long long kBandedPixels = 1 << 18;
  if ((long long)(to - from) * std::min<long long>(cellRight - cellLeft, b.Width()) < kBandedPixels)
    draw(from, to);
  else
    ForEachBand(from, to, kGlyphBandRows, draw);
}

}  // namespace

void Canvas::TextOut(int x, int y, const std::string& utf8) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  if (!font || y >= Height() || (long long)y + font->Height() <= 0) return;
  std::vector<PlacedGlyph> run;
  const long long pen = PlaceGlyphs(*font, x, y, utf8, Width(), run);
  Ink ink{ToPixel(Font.Color), ToPixel(Brush.Color), nullptr};
  std::array<std::uint32_t, 256> overCell;
  if (Brush.Style != BrushStyle::Clear) {
    // The cell is opaque in the brush colour whatever the brush's pattern.
    const BrushStyle style = Brush.Style;
    Brush.Style = BrushStyle::Solid;
    FillRect(x, y, int(std::min<long long>(pen, Width())), y + font->Height());
    Brush.Style = style;
    for (unsigned a = 0; a < 256; ++a) overCell[a] = Mix(ink.Cell, ink.Pixel, a);
    ink.OverCell = overCell.data();
  }
  DrawGlyphs(*target_, run, x, y, pen, (long long)y + font->Height(), ink);
}

int Canvas::TextWidth(const std::string& utf8) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  if (!font) return 0;
  long long width = 0;
  for (std::size_t i = 0; i < utf8.size();) width += font->Advance(NextCodePoint(utf8, i));
  return int(std::min<long long>(width, 1 << 30));
}

int Canvas::TextHeight(const std::string&) {
  SizedFont* font = FontEngine::Shared().Get(Font);
  return font ? font->Height() : 0;
}

}  // namespace pb
