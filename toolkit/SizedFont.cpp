// Glyph rendering with FreeType: grey-scale or monochrome, with emboldening for faces that lack
// a bold cut, and Windows-style cell metrics (ascent and descent from the OS/2 table).
#include "toolkit/SizedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace pb {

namespace {

// Renders glyphs of one FreeType face at one pixel size and caches them by code point. On a miss,
// Glyph calls Render, which has Rasterise draw into the face's single glyph slot and BuildSpans
// turn that bitmap into runs of full and partial coverage. The slot is overwritten by the next
// load, so its contents are copied out at once. Cached bytes are added to cacheBytes_ and taken
// off again by DropGlyphs.
int ScaleUnits(long units, int emPixels, int unitsPerEm) {
  if (unitsPerEm <= 0) return 0;
  return int(std::lround(double(units) * emPixels / unitsPerEm));
}

// Monochrome bitmaps pack eight pixels to a byte, leftmost in the highest bit: x = 10 reads bit 5
// of byte 1. Rows are pitch bytes apart, which may be more than the width needs.
std::uint8_t CoverageAt(const FT_Bitmap& src, int x, int y) {
  const unsigned char* row = src.buffer + std::ptrdiff_t(y) * src.pitch;
  if (src.pixel_mode == FT_PIXEL_MODE_MONO) return ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255;
  return row[x];
}

// Appends row y's runs of full and of partial coverage, skipping zeros.
void AppendRowSpans(const FT_Bitmap& src, int y, GlyphImage& g) {
  // A row of 0, 255, 255, 90, 40, 0 gives a full span at X 1 and a partial one at X 3, both of
  // length 2, and only 90 and 40 go into Alphas.
  for (int x = 0; x < g.Width;) {
    const std::uint8_t a = CoverageAt(src, x, y);
    if (a == 0) {
      ++x;
      continue;
    }
    const bool solid = a == 255;
    // An AlphaIndex of -1 means full coverage; otherwise it is where the run's first value will
    // stand in Alphas.
    GlyphSpan span{std::int16_t(x), 0, solid ? -1 : std::int32_t(g.Alphas.size())};
    for (; x < g.Width; ++x) {
      const std::uint8_t c = CoverageAt(src, x, y);
      if (c == 0 || (c == 255) != solid) break;
      if (!solid) g.Alphas.push_back(c);
    }
    span.Length = std::int16_t(x - span.X);
    g.Spans.push_back(span);
  }
}

// Compares what the rows show, not their indices: equal partial runs have their values at
// different places in Alphas.
bool SameRow(const GlyphImage& g, GlyphImage::SpanRange a, GlyphImage::SpanRange b) {
  if (a.End - a.Begin != b.End - b.Begin) return false;
  for (std::uint32_t i = 0; i < a.End - a.Begin; ++i) {
    const GlyphSpan &p = g.Spans[a.Begin + i], &q = g.Spans[b.Begin + i];
    if (p.X != q.X || p.Length != q.Length || (p.AlphaIndex < 0) != (q.AlphaIndex < 0))
      return false;
    if (p.AlphaIndex >= 0 && !std::equal(g.Alphas.begin() + p.AlphaIndex,
                                         g.Alphas.begin() + p.AlphaIndex + p.Length,
                                         g.Alphas.begin() + q.AlphaIndex))
      return false;
  }
  return true;
}

void BuildSpans(const FT_Bitmap& src, GlyphImage& g) {
  g.Width = int(src.width);
  g.Height = int(src.rows);
  for (int y = 0; y < g.Height; ++y) {
    const std::size_t spans = g.Spans.size(), alphas = g.Alphas.size();
    AppendRowSpans(src, y, g);
    GlyphImage::SpanRange row{std::uint32_t(spans), std::uint32_t(g.Spans.size())};
    // A row equal to the one above is taken back out and shares that row's range, so a straight
    // stem stores its spans once.
    if (y > 0 && SameRow(g, g.Rows.back(), row)) {
      g.Spans.resize(spans);
      g.Alphas.resize(alphas);
      row = g.Rows.back();
    }
    g.Rows.push_back(row);
  }
}

}  // namespace

SizedFont::SizedFont(FT_FaceRec_* face, int emPixels, bool antialiased, bool syntheticBold,
                     std::size_t& cacheBytes)
    : face_(face),
      emPixels_(emPixels),
      antialiased_(antialiased),
      syntheticBold_(syntheticBold),
      cacheBytes_(cacheBytes) {
  // Without a size object Rasterise always fails, so every glyph comes out empty.
  if (FT_New_Size(face_, &size_) != 0) {
    size_ = nullptr;
    return;
  }
  // FT_Set_Pixel_Sizes changes the face's active size, so this font's own must be activated first.
  FT_Activate_Size(size_);
  FT_Set_Pixel_Sizes(face_, 0, FT_UInt(emPixels_));
  SetCellMetrics();
}

// FT_Done_Size needs a live face, so the face must outlive this font.
SizedFont::~SizedFont() {
  DropGlyphs();
  if (size_) FT_Done_Size(size_);
}

// The cell spans the face's Windows ascent and descent when it has them, as GDI lays out text.
void SizedFont::SetCellMetrics() {
  // FreeType gives the descender as negative below the baseline; the cell needs it as a positive
  // depth.
  long ascent = face_->ascender, descent = -face_->descender;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  }
  // An ascent of 1900 units at 16 pixels and 2048 units per em is 14.84, rounded to 15.
  ascent_ = ScaleUnits(ascent, emPixels_, face_->units_per_EM);
  descent_ = ScaleUnits(descent, emPixels_, face_->units_per_EM);
}

const GlyphImage& SizedFont::Glyph(char32_t codePoint) {
  auto it = glyphs_.find(codePoint);
  if (it != glyphs_.end()) return it->second;
  GlyphImage g = Render(codePoint);
  // Counted before the move below, which may leave g without its contents.
  cacheBytes_ += g.Bytes();
  return glyphs_.emplace(codePoint, std::move(g)).first->second;
}

// Loads and rasterises the glyph into the face's slot; nullptr when that fails.
FT_GlyphSlotRec_* SizedFont::Rasterise(char32_t codePoint) {
  // Other fonts may share the face, so this font's size is made active before each load.
  if (!size_ || FT_Activate_Size(size_) != 0) return nullptr;
  FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(codePoint));
  FT_Int32 flags = antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (FT_Load_Glyph(face_, index, flags) != 0) return nullptr;
  FT_GlyphSlot slot = face_->glyph;
  // Emboldening must precede rendering to thicken the shape that is rasterised. It also widens the
  // advance that Render reads.
  if (syntheticBold_) FT_GlyphSlot_Embolden(slot);
  if (FT_Render_Glyph(slot, antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
    return nullptr;
  return slot;
}

GlyphImage SizedFont::Render(char32_t codePoint) {
  GlyphImage g;
  FT_GlyphSlot slot = Rasterise(codePoint);
  // Glyph caches this empty result like any other, so a failed glyph is not tried again until
  // DropGlyphs.
  if (!slot) return g;
  // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest: 605 gives 9.
  g.Advance = int((slot->advance.x + 32) >> 6);
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  BuildSpans(slot->bitmap, g);
  return g;
}

// Rasterises afresh, bypassing cache and spans, and returns rows without padding in the same
// layout as GlyphImage::Coverage.
std::vector<std::uint8_t> SizedFont::RasterCoverage(char32_t codePoint) {
  FT_GlyphSlot slot = Rasterise(codePoint);
  std::vector<std::uint8_t> out;
  if (!slot) return out;
  const FT_Bitmap& b = slot->bitmap;
  for (unsigned y = 0; y < b.rows; ++y)
    for (unsigned x = 0; x < b.width; ++x) out.push_back(CoverageAt(b, int(x), int(y)));
  return out;
}

std::vector<std::uint8_t> GlyphImage::Coverage() const {
  std::vector<std::uint8_t> out(std::size_t(Width) * Height, 0);
  for (int y = 0; y < Height; ++y)
    for (std::uint32_t k = Rows[y].Begin; k < Rows[y].End; ++k) {
      // Pixels between spans keep the zero they were created with.
      const GlyphSpan& s = Spans[k];
      for (int i = 0; i < s.Length; ++i)
        out[std::size_t(y) * Width + s.X + i] = s.AlphaIndex < 0 ? 255 : Alphas[s.AlphaIndex + i];
    }
  return out;
}

// References handed out by Glyph end here.
void SizedFont::DropGlyphs() {
  for (const auto& [c, g] : glyphs_) cacheBytes_ -= g.Bytes();
  glyphs_.clear();
}

}  // namespace pb
