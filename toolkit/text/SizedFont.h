// One face at one pixel size and rendering mode, with its cache of rendered glyphs.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;
struct FT_GlyphSlotRec_;
struct FT_GlyphRec_;

namespace pb {

// A rendered glyph: coverage 0..255 (monochrome glyphs have only 0 and 255), kept per row from
// the first to the last covered column, so drawing skips the empty margins.
struct GlyphImage {
  int Left = 0;  // columns from the pen position to the first bitmap column
  int Top = 0;   // rows from the first bitmap row down to the baseline
  int Width = 0, Height = 0;
  int Advance = 0;  // whole pixels to the next pen position
  // Row y covers columns [Begin, End) with coverage Alphas[Offset ...]; a row equal to the one
  // above shares its values, which keeps tall stems small.
  struct RowExtent {
    std::uint32_t Offset;
    std::int16_t Begin, End;  // glyphs are at most a few thousand pixels wide
  };
  std::vector<RowExtent> Rows;
  std::vector<std::uint8_t> Alphas;

  // The whole Width x Height coverage bitmap, rows top first.
  std::vector<std::uint8_t> Coverage() const;
  std::size_t Bytes() const {
    return sizeof(GlyphImage) + Rows.size() * sizeof(RowExtent) + Alphas.size();
  }
};

class SizedFont {
 public:
  // cacheBytes is the engine's running total of glyph memory, kept up to date here.
  SizedFont(FT_FaceRec_* face, int emPixels, bool antialiased, bool syntheticBold,
            std::size_t& cacheBytes);
  ~SizedFont();
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  int EmPixels() const { return emPixels_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // Height of a line's text cell.
  int Height() const { return ascent_ + descent_; }

  // The glyph of a Unicode code point (the face's missing-glyph box when it has none).
  // The reference stays valid until DropGlyphs.
  const GlyphImage& Glyph(char32_t codePoint);
  // Glyph(codePoint).Advance, from the loaded outline without rasterising it; kept apart from
  // the glyphs, so dropping them keeps the widths. The hinted outline is kept until the glyph
  // is rasterised, so a glyph measured, then drawn, is loaded and hinted once.
  int Advance(char32_t codePoint);
  void DropGlyphs();
  // Memory held by this face's rendered glyphs.
  std::size_t GlyphBytes() const { return glyphBytes_; }
  // The rasteriser's coverage for the glyph, uncached: what Glyph(codePoint).Coverage() holds.
  std::vector<std::uint8_t> RasterCoverage(char32_t codePoint);

 private:
  GlyphImage Render(char32_t codePoint);
  void DropOutlines();
  FT_GlyphSlotRec_* Load(char32_t codePoint);
  FT_GlyphSlotRec_* Rasterise(char32_t codePoint);
  void SetCellMetrics();

  FT_FaceRec_* face_;
  FT_SizeRec_* size_ = nullptr;
  int emPixels_;
  bool antialiased_, syntheticBold_;
  int ascent_ = 0, descent_ = 0;
  std::size_t& cacheBytes_;
  std::size_t glyphBytes_ = 0;
  std::unordered_map<char32_t, GlyphImage> glyphs_;
  std::array<const GlyphImage*, 128> ascii_{};  // quick way to the glyphs of ASCII characters
  // Advances measured without a glyph: ASCII in the table (-1 not yet), the rest in the map.
  std::array<int, 128> asciiAdvances_;
  std::unordered_map<char32_t, int> advances_;
  // Hinted outlines loaded by Advance and not yet rasterised, with their bytes (not counted in
  // the glyph cache, and dropped with its glyphs or beyond a few megabytes).
  std::unordered_map<char32_t, FT_GlyphRec_*> outlines_;
  std::size_t outlineBytes_ = 0;
};

}  // namespace pb
