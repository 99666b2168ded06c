// Making thumbnails from the tests' drawings.
#include "presentation/Thumbnails.h"

#include <sstream>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/TestPhotos.h"
#include "patterns/Tiles.h"

namespace pb {

namespace {

// The side of the square screen a scaled thumbnail is drawn on.
constexpr int kMiniatureScreen = 440;

Bitmap ScaledDown(const Bitmap& screen, const Rect& part) {
  Bitmap small(kThumbnailSize, kThumbnailSize);
  Canvas(small).CopyRect(small.Bounds(), screen, part, ScaleFilter::Good);
  return small;
}

// Splits a title into lines that fit width pixels in the canvas's font.
std::vector<std::string> WrapWords(Canvas& c, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && c.TextWidth(longer) > width) {
      lines.push_back(line);
      longer = word;
    }
    line = longer;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

Bitmap PlainThumbnail(const std::string& title) {
  Bitmap b(110, 110, 0x00303030);
  Canvas c(b);
  c.Brush.Color = 0x00303030;
  c.Pen.Color = 0x00484848;
  c.Rectangle(0, 0, 110, 110);
  c.Font.Name = "Verdana";
  c.Font.Size = 11;  // pixels: points at 72 DPI
  c.Font.PixelsPerInch = 72;
  c.Font.Color = 0x00C8C8C8;
  c.Font.Antialiased = true;
  std::vector<std::string> lines = WrapWords(c, title, 96);
  int lineHeight = c.TextHeight("Ag") + 2, y = (110 - lineHeight * int(lines.size())) / 2;
  for (const std::string& line : lines) {
    c.TextOut((110 - c.TextWidth(line)) / 2, y, line);
    y += lineHeight;
  }
  return b;
}

ThumbnailKind ThumbnailKindOf(TestId test) {
  if (TileOfTest(test.Family(), test.Variant())) return ThumbnailKind::Tile;
  switch (test.Family()) {
    case 4:
    case 6:
    case 14:
    case 21: return ThumbnailKind::Direct;
    case 24: return ThumbnailKind::Photo;
    default: return ThumbnailKind::Scaled;
  }
}

Bitmap MakeThumbnail(TestId test, const std::string& title) {
  try {
    switch (ThumbnailKindOf(test)) {
      case ThumbnailKind::Tile: return *TileOfTest(test.Family(), test.Variant());
      case ThumbnailKind::Direct: return RenderTest(test, kThumbnailSize, kThumbnailSize);
      case ThumbnailKind::Scaled:
        return ScaledDown(RenderTest(test, kMiniatureScreen, kMiniatureScreen),
                          {0, 0, kMiniatureScreen, kMiniatureScreen});
      case ThumbnailKind::Photo:
        return ScaledDown(
            RenderTest(test, kPhotoWidth, kPhotoHeight),
            {(kPhotoWidth - kPhotoHeight) / 2, 0, (kPhotoWidth + kPhotoHeight) / 2, kPhotoHeight});
    }
    return {};
  } catch (const NotBuiltError&) {
    return PlainThumbnail(title);
  }
}

}  // namespace pb
