// Glyph rendering with FreeType: grey-scale or monochrome, with emboldening for faces that lack
// a bold cut, and Windows-style cell metrics (ascent and descent from the OS/2 table).
#include "toolkit/text/SizedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace pb {

namespace {

int ScaleUnits(long units, int emPixels, int unitsPerEm) {
  if (unitsPerEm <= 0) return 0;
  return int(std::lround(double(units) * emPixels / unitsPerEm));
}

std::uint8_t CoverageAt(const FT_Bitmap& src, int x, int y) {
  const unsigned char* row = src.buffer + std::ptrdiff_t(y) * src.pitch;
  if (src.pixel_mode == FT_PIXEL_MODE_MONO) return ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255;
  return row[x];
}

// Appends row y's coverage from its first to its last covered column; an empty row has
// Begin == End.
GlyphImage::RowExtent AppendRow(const FT_Bitmap& src, int y, GlyphImage& g) {
  int begin = 0, end = g.Width;
  while (begin < end && CoverageAt(src, begin, y) == 0) ++begin;
  while (end > begin && CoverageAt(src, end - 1, y) == 0) --end;
  GlyphImage::RowExtent row{std::uint32_t(g.Alphas.size()), std::int16_t(begin), std::int16_t(end)};
  for (int x = begin; x < end; ++x) g.Alphas.push_back(CoverageAt(src, x, y));
  return row;
}

bool SameRow(const GlyphImage& g, GlyphImage::RowExtent a, GlyphImage::RowExtent b) {
  return a.Begin == b.Begin && a.End == b.End &&
         std::equal(g.Alphas.begin() + a.Offset, g.Alphas.begin() + a.Offset + (a.End - a.Begin),
                    g.Alphas.begin() + b.Offset);
}

// Outlines kept per face and size between a measure and a drawing: a few hundred bytes each.
constexpr std::size_t kOutlineLimitBytes = 4 << 20;

// Memory an outline glyph holds: its record, points with their tags, and contour ends.
std::size_t OutlineBytes(FT_Glyph glyph) {
  const FT_Outline& o = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
  return sizeof(FT_OutlineGlyphRec) + std::size_t(o.n_points) * (sizeof(FT_Vector) + 1) +
         std::size_t(o.n_contours) * sizeof(short);
}

void BuildRows(const FT_Bitmap& src, GlyphImage& g) {
  g.Width = int(src.width);
  g.Height = int(src.rows);
  for (int y = 0; y < g.Height; ++y) {
    const std::size_t before = g.Alphas.size();
    GlyphImage::RowExtent row = AppendRow(src, y, g);
    if (y > 0 && SameRow(g, g.Rows.back(), row)) {
      g.Alphas.resize(before);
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
  asciiAdvances_.fill(-1);
  if (FT_New_Size(face_, &size_) != 0) {
    size_ = nullptr;
    return;
  }
  FT_Activate_Size(size_);
  FT_Set_Pixel_Sizes(face_, 0, FT_UInt(emPixels_));
  SetCellMetrics();
}

SizedFont::~SizedFont() {
  DropGlyphs();
  if (size_) FT_Done_Size(size_);
}

// The cell spans the face's Windows ascent and descent when it has them, as GDI lays out text.
void SizedFont::SetCellMetrics() {
  long ascent = face_->ascender, descent = -face_->descender;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  }
  ascent_ = ScaleUnits(ascent, emPixels_, face_->units_per_EM);
  descent_ = ScaleUnits(descent, emPixels_, face_->units_per_EM);
}

const GlyphImage& SizedFont::Glyph(char32_t codePoint) {
  const bool ascii = codePoint < ascii_.size();
  if (ascii && ascii_[codePoint]) return *ascii_[codePoint];
  auto it = glyphs_.find(codePoint);
  if (it == glyphs_.end()) {
    GlyphImage g = Render(codePoint);
    cacheBytes_ += g.Bytes();
    glyphBytes_ += g.Bytes();
    it = glyphs_.emplace(codePoint, std::move(g)).first;
  }
  if (ascii) ascii_[codePoint] = &it->second;
  return it->second;
}

int SizedFont::Advance(char32_t codePoint) {
  const bool ascii = codePoint < ascii_.size();
  if (ascii && ascii_[codePoint]) return ascii_[codePoint]->Advance;
  if (ascii && asciiAdvances_[codePoint] >= 0) return asciiAdvances_[codePoint];
  if (!ascii) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second.Advance;
    if (auto it = advances_.find(codePoint); it != advances_.end()) return it->second;
  }
  // The pen moves by the hinted (and emboldened) advance, which rendering leaves as it is.
  FT_GlyphSlot slot = Load(codePoint);
  const int advance = slot ? int((slot->advance.x + 32) >> 6) : 0;
  FT_Glyph outline = nullptr;
  if (slot && slot->format == FT_GLYPH_FORMAT_OUTLINE && FT_Get_Glyph(slot, &outline) == 0) {
    // Outlines measured but never drawn (text measured off the screen) stay bounded.
    if (outlineBytes_ > kOutlineLimitBytes) DropOutlines();
    outlines_.emplace(codePoint, outline);
    outlineBytes_ += OutlineBytes(outline);
  }
  if (ascii)
    asciiAdvances_[codePoint] = advance;
  else
    advances_.emplace(codePoint, advance);
  return advance;
}

// Loads the hinted glyph into the face's slot, emboldened where the face needs it; nullptr when
// that fails.
FT_GlyphSlotRec_* SizedFont::Load(char32_t codePoint) {
  if (!size_ || FT_Activate_Size(size_) != 0) return nullptr;
  FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(codePoint));
  FT_Int32 flags = antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (FT_Load_Glyph(face_, index, flags) != 0) return nullptr;
  FT_GlyphSlot slot = face_->glyph;
  if (syntheticBold_) FT_GlyphSlot_Embolden(slot);
  return slot;
}

// Loads and rasterises the glyph into the face's slot; nullptr when that fails.
FT_GlyphSlotRec_* SizedFont::Rasterise(char32_t codePoint) {
  FT_GlyphSlot slot = Load(codePoint);
  if (!slot ||
      FT_Render_Glyph(slot, antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
    return nullptr;
  return slot;
}

GlyphImage SizedFont::Render(char32_t codePoint) {
  GlyphImage g;
  if (auto it = outlines_.find(codePoint); it != outlines_.end()) {
    // The outline Advance loaded and hinted: rasterised as the slot would be, not loaded again.
    FT_Glyph glyph = it->second;
    outlineBytes_ -= OutlineBytes(glyph);
    outlines_.erase(it);
    const FT_Render_Mode mode = antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    if (FT_Glyph_To_Bitmap(&glyph, mode, nullptr, 1) == 0) {
      const auto* b = reinterpret_cast<FT_BitmapGlyph>(glyph);
      g.Advance = Advance(codePoint);
      g.Left = b->left;
      g.Top = b->top;
      BuildRows(b->bitmap, g);
      FT_Done_Glyph(glyph);
      return g;
    }
    FT_Done_Glyph(glyph);
  }
  FT_GlyphSlot slot = Rasterise(codePoint);
  if (!slot) return g;
  g.Advance = int((slot->advance.x + 32) >> 6);
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  BuildRows(slot->bitmap, g);
  return g;
}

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
    std::copy(Alphas.begin() + Rows[y].Offset,
              Alphas.begin() + Rows[y].Offset + (Rows[y].End - Rows[y].Begin),
              out.begin() + std::ptrdiff_t(y) * Width + Rows[y].Begin);
  return out;
}

void SizedFont::DropOutlines() {
  for (auto& [codePoint, glyph] : outlines_) FT_Done_Glyph(glyph);
  outlines_.clear();
  outlineBytes_ = 0;
}

void SizedFont::DropGlyphs() {
  DropOutlines();
  cacheBytes_ -= glyphBytes_;
  glyphBytes_ = 0;
  glyphs_.clear();
  ascii_.fill(nullptr);
}

}  // namespace pb
