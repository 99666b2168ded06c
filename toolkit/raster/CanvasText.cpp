// Text output on the canvas: UTF-8 text in the canvas font, top-left of its cell at the point;
// and the batch of fills and text lines drawn together, which TextOut is made of.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string_view>
#include <vector>

#include "toolkit/base/BandPool.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasRaster.h"
#include "toolkit/raster/DrawingBatch.h"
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

// Rows of a step drawn at a time: the cell's fill is still in the cache when the glyphs are
// drawn over it.
constexpr int kChunkPixels = 1 << 16;
// Rows far enough above or below any bitmap that a glyph placed there shows nowhere.
constexpr long long kFarRows = 1 << 30;

}  // namespace

// A glyph that shows on the canvas, at its bitmap's top-left corner. One inside the cell that
// overlaps no glyph before it lies on plain cell colour, so with a table its blends come from
// there without reading the canvas.
struct DrawingBatch::Glyph {
  int Left;
  int Top, Bottom;  // rows inside the bitmap
  const GlyphImage* Image;
  int ImageTop;  // bitmap row of the image's first row
  bool OnCell;
};

// One recorded step: a brush fill, or a line of text whose glyphs are Glyphs[First, End).
struct DrawingBatch::Step {
  Rect Drawn;   // every pixel it may change, inside the bitmap
  Rect Opaque;  // pixels it paints whatever was there: a solid fill, the text's cell
  TBrush Brush;
  bool IsText = false;
  std::size_t First = 0, End = 0;
  std::uint32_t TextPixel = 0, CellPixel = 0;
  std::size_t Table = 0;  // offset of the cell's blend table in storage_->Tables
  // Live rows: Drawn's rows but those that later steps paint over, as [first, end) runs, in
  // storage_->LiveRows from LiveFirst on.
  std::size_t LiveFirst = 0, LiveEnd = 0;
};

struct DrawingBatch::Storage {
  std::vector<Step> Steps;
  std::vector<Glyph> Glyphs;          // of every line, in order
  std::vector<std::uint32_t> Tables;  // the blends of each line's text colour over its cell
  std::vector<std::pair<int, int>> LiveRows;
  std::vector<std::pair<int, int>> PaintedOver;
  std::size_t Bytes() const {
    return Steps.capacity() * sizeof(Step) + Glyphs.capacity() * sizeof(Glyph) +
           Tables.capacity() * 4 + (LiveRows.capacity() + PaintedOver.capacity()) * 8;
  }
};

namespace {

// A screen of text needs a few megabytes for its batch; keeping them for the next batch spares
// the faults of fresh memory at every drawing. One spare per thread, so a batch made while
// another is open has its own.
thread_local std::unique_ptr<DrawingBatch::Storage> spareStorage;
constexpr std::size_t kMaxSpareBytes = std::size_t(16) << 20;

}  // namespace

DrawingBatch::DrawingBatch(Canvas& canvas)
    : canvas_(canvas),
      storage_(spareStorage ? std::move(spareStorage) : std::make_unique<Storage>()) {}

DrawingBatch::~DrawingBatch() {
  if (spareStorage || storage_->Bytes() > kMaxSpareBytes) return;
  storage_->Steps.clear();
  storage_->Glyphs.clear();
  storage_->Tables.clear();
  spareStorage = std::move(storage_);
}

void DrawingBatch::FillRect(int l, int t, int r, int b) {
  if (canvas_.Brush.Style == BrushStyle::Clear) return;
  Step step;
  step.Drawn = raster::Clip(canvas_.Target(), {l, t, r, b});
  if (step.Drawn.Empty()) return;
  step.Brush = canvas_.Brush;
  if (step.Brush.Style == BrushStyle::Solid) step.Opaque = step.Drawn;
  storage_->Steps.push_back(step);
}

void DrawingBatch::TextOut(int x, int y, const std::string& utf8) {
  const Bitmap& b = canvas_.Target();
  SizedFont* font = FontEngine::Shared().Get(canvas_.Font);
  if (!font || y >= b.Height() || (long long)y + font->Height() <= 0) return;
  const long long baseline = (long long)y + font->Ascent();
  const long long cellBottom = (long long)y + font->Height();
  Step step;
  step.IsText = true;
  step.TextPixel = ToPixel(canvas_.Font.Color);
  const bool cell = canvas_.Brush.Style != BrushStyle::Clear;
  // Glyphs whose pen position is past the right edge cannot show: stop there.
  std::vector<Glyph>& glyphs = storage_->Glyphs;
  step.First = glyphs.size();
  long long pen = x, inkedRight = LLONG_MIN;
  for (std::size_t i = 0; i < utf8.size() && pen < b.Width();) {
    const GlyphImage& g = font->Glyph(NextCodePoint(utf8, i));
    const long long left = pen + g.Left, top = baseline - g.Top, bottom = top + g.Height;
    pen += g.Advance;
    if (left >= b.Width() || left + g.Width <= 0 || g.Height <= 0) continue;
    // Whether it lies inside the cell on the right is known once the cell's end is.
    const bool onCell = cell && left >= inkedRight && left >= x && top >= y && bottom <= cellBottom;
    glyphs.push_back({int(left), int(std::clamp<long long>(top, 0, b.Height())),
                      int(std::clamp<long long>(bottom, 0, b.Height())), &g,
                      int(std::clamp<long long>(top, -kFarRows, kFarRows)), onCell});
    inkedRight = std::max(inkedRight, left + g.Width);
  }
  step.End = glyphs.size();
  if (cell) {
    // The cell is opaque in the brush colour whatever the brush's pattern.
    step.Opaque = raster::Clip(b, {x, y, std::min<long long>(pen, b.Width()), cellBottom});
    step.CellPixel = ToPixel(canvas_.Brush.Color);
    step.Table = storage_->Tables.size();
    storage_->Tables.resize(step.Table + 256);
    std::uint32_t* table = &storage_->Tables[step.Table];
    for (unsigned a = 0; a < 256; ++a) table[a] = Mix(step.CellPixel, step.TextPixel, a);
  }
  step.Drawn = step.Opaque;
  for (std::size_t i = step.First; i < step.End; ++i) {
    Glyph& p = glyphs[i];
    const long long right = (long long)p.Left + p.Image->Width;
    p.OnCell = p.OnCell && right <= pen;
    step.Drawn = step.Drawn.Union(raster::Clip(b, {p.Left, p.Top, right, p.Bottom}));
  }
  if (!step.Drawn.Empty()) return storage_->Steps.push_back(step);
  glyphs.resize(step.First);
  if (cell) storage_->Tables.resize(step.Table);
}

void DrawingBatch::DrawRows(const Step& s, int first, int end) {
  Bitmap& b = canvas_.Target();
  if (!s.IsText) return raster::FillBrush(b, {s.Drawn.Left, first, s.Drawn.Right, end}, s.Brush);
  const Ink ink{s.TextPixel, s.CellPixel, s.Opaque.Empty() ? nullptr : &storage_->Tables[s.Table]};
  const int chunk = std::clamp(kChunkPixels / std::max(s.Drawn.Width(), 1), 1, 64);
  for (int top = first, bottom; top < end; top = bottom) {
    bottom = std::min(top + chunk, end);
    const int fillTop = std::max(top, s.Opaque.Top), fillBottom = std::min(bottom, s.Opaque.Bottom);
    if (fillTop < fillBottom)
      raster::FillSolid(b, s.Opaque.Left, fillTop, s.Opaque.Right, fillBottom, s.CellPixel);
    for (std::size_t i = s.First; i < s.End; ++i) {
      const Glyph& p = storage_->Glyphs[i];
      for (int r = std::max(p.Top, top); r < std::min(p.Bottom, bottom); ++r)
        DrawGlyphRow(b.Row(r), b.Width(), *p.Image, r - p.ImageTop, p.Left, ink, p.OnCell);
    }
  }
}

void DrawingBatch::Draw() {
  Bitmap& b = canvas_.Target();
  // From the last step back, which part of each row later steps paint over: one span per row,
  // within what they paint. A step's row is left out when that span holds all it would draw.
  int top = b.Height(), bottom = 0;
  for (const Step& s : storage_->Steps) {
    top = std::min(top, s.Drawn.Top);
    bottom = std::max(bottom, s.Drawn.Bottom);
  }
  // Indexed from row top; a lone step has nothing after it.
  std::vector<std::pair<int, int>>& paintedOver = storage_->PaintedOver;
  paintedOver.assign(storage_->Steps.size() > 1 ? std::size_t(bottom - top) : 0, {0, 0});
  const int rowsTop = top;
  const auto over = [&](int r) -> std::pair<int, int>& {
    return paintedOver[std::size_t(r - rowsTop)];
  };
  storage_->LiveRows.clear();
  top = b.Height(), bottom = 0;
  long long pixels = 0;
  for (auto it = storage_->Steps.rbegin(); it != storage_->Steps.rend(); ++it) {
    Step& s = *it;
    s.LiveFirst = storage_->LiveRows.size();
    for (int r = s.Drawn.Top; r < s.Drawn.Bottom; ++r) {
      const auto [l, rr] = paintedOver.empty() ? std::pair{0, 0} : over(r);
      if (l <= s.Drawn.Left && s.Drawn.Right <= rr) continue;
      if (storage_->LiveRows.size() > s.LiveFirst && storage_->LiveRows.back().second == r)
        ++storage_->LiveRows.back().second;
      else
        storage_->LiveRows.push_back({r, r + 1});
      pixels += s.Drawn.Width();
    }
    s.LiveEnd = storage_->LiveRows.size();
    for (int r = s.Opaque.Top; r < s.Opaque.Bottom && !paintedOver.empty(); ++r) {
      auto& [l, rr] = over(r);
      if (s.Opaque.Left <= rr && l <= s.Opaque.Right) {  // touching spans join
        l = std::min(l, s.Opaque.Left);
        rr = std::max(rr, s.Opaque.Right);
      } else if (s.Opaque.Width() > rr - l) {
        l = s.Opaque.Left;
        rr = s.Opaque.Right;
      }
    }
    if (s.LiveEnd > s.LiveFirst) {
      top = std::min(top, storage_->LiveRows[s.LiveFirst].first);
      bottom = std::max(bottom, storage_->LiveRows[s.LiveEnd - 1].second);
    }
  }
  auto draw = [&](int bandTop, int bandBottom) {
    for (const Step& s : storage_->Steps)
      for (std::size_t i = s.LiveFirst; i < s.LiveEnd; ++i) {
        const auto [first, end] = storage_->LiveRows[i];
        if (first < bandBottom && end > bandTop)
          DrawRows(s, std::max(first, bandTop), std::min(end, bandBottom));
      }
  };
  constexpr long long kBandedPixels = 1 << 18;
  if (pixels < kBandedPixels)
    draw(top, bottom);
  else
    ForEachBand(top, bottom, kGlyphBandRows, draw);
  storage_->Steps.clear();
  storage_->Glyphs.clear();
  storage_->Tables.clear();
}

void Canvas::TextOut(int x, int y, const std::string& utf8) {
  DrawingBatch batch(*this);
  batch.TextOut(x, y, utf8);
  batch.Draw();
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
