// Font test patterns: the sample text, line positions, sizes and colours on the hue background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"
#include "tests/patterns/TextPatternModel.h"

namespace pb::test {
namespace {

// Family 10: bold 13-point lines every 20 rows, level rising with the line number.
std::vector<TextLine> FontTestLines(int v, int H) {
  std::vector<TextLine> lines;
  for (int i = 1; i <= H / 20 - 1; ++i)
    lines.push_back(
        {0, 20 * i - 10, SampleText(), Arial13(true, true, Hue(v, i * 5100 / H)), Hue(v, 128)});
  return lines;
}

// Family 11: regular lines growing by a point each, black and light grey in turn.
std::vector<TextLine> BwFontTestLines(int v, int H) {
  std::vector<TextLine> lines;
  int y = -18;
  for (int i = 1; i <= H / 20 - 1; ++i) {
    TFont font = Arial13(false, true, i % 2 ? 0x000000 : 0xD0D0D0);
    font.Size = 13 + i;
    y += font.Size + 20;
    lines.push_back({0, y, SampleText(), font, Hue(v, 128)});
  }
  return lines;
}

TEST(SampleText, PrintableAsciiWithoutQuotesTwiceAndAHalf) {
  const std::string& t = SampleText();
  ASSERT_EQ(t.size(), 243u);
  EXPECT_EQ(t.substr(0, 12), "!#$%&()*+,-.");
  EXPECT_EQ(t.substr(82, 10), "uvwxyz{|}~");
  EXPECT_EQ(t.substr(92, 4), "!#$%");
  EXPECT_EQ(t.substr(174, 10), "uvwxyz{|}~");
  EXPECT_EQ(t.substr(184, 3), "!#$");
  EXPECT_EQ(t.substr(231), "RSTUVWXYZ[\\]");
  EXPECT_EQ(t.find('"'), std::string::npos);
  EXPECT_EQ(t.find('\''), std::string::npos);
  for (char c : t) EXPECT_TRUE(c >= 0x21 && c <= 0x7E) << int(c);
}

TEST(FontTests, WholePictureAtEverySize) {
  struct Family {
    int Number;
    std::vector<TextLine> (*Lines)(int, int);
  };
  for (Family f : {Family{10, FontTestLines}, Family{11, BwFontTestLines}})
    for (auto [size, v] : kTextCases) {
      SCOPED_TRACE(::testing::Message()
                   << "family " << f.Number << " " << size.W << "x" << size.H << " variant " << v);
      Bitmap got = RenderTest({f.Number, v}, size.W, size.H);
      const TColor background = Hue(v, 128);
      Bitmap want = ModelPicture(
          size.W, size.H, [&](int, int) { return background; }, f.Lines(v, size.H));
      ASSERT_TRUE(SamePicture(got, want));
    }
}

TEST(FontTests, LevelsAndPositionsOfTheWorkedExamples) {
  struct Case {
    int H, Line, Y, Level;
  };
  const Case cases[] = {{1080, 1, 10, 4}, {1080, 27, 530, 127}, {1080, 53, 1050, 250},
                        {768, 1, 10, 6},  {768, 37, 730, 245},  {600, 29, 570, 246}};
  for (const Case& k : cases)
    for (int v : {0, 3, 6}) {
      SCOPED_TRACE(::testing::Message() << k.H << " rows, line " << k.Line << ", variant " << v);
      Bitmap got = RenderTest({10, v}, 1366, k.H);
      TextLine line{0, k.Y, SampleText(), Arial13(true, true, Hue(v, k.Level)), Hue(v, 128)};
      EXPECT_TRUE(LineInkAt(got, line));
      // Nothing is written below the last line's cell.
      Rect last = TextCell(line.Font, 0, (k.H / 20 - 1) * 20 - 10, SampleText());
      EXPECT_TRUE(InkBox(got, {0, last.Bottom, 1366, k.H}, Hue(v, 128)).Empty());
    }
}

TEST(BwFontTests, LineTopsSizesAndColours) {
  struct Case {
    int Line, Y, Size;
    TColor Colour;
  };
  const Case cases[] = {{1, 16, 14, 0x000000},  {2, 51, 15, 0xD0D0D0},   {3, 87, 16, 0x000000},
                        {4, 124, 17, 0xD0D0D0}, {20, 852, 33, 0xD0D0D0}, {21, 906, 34, 0x000000}};
  for (int v = 0; v < 7; ++v) {
    Bitmap got = RenderTest({11, v}, 1920, 1080);
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message() << "line " << k.Line << ", variant " << v);
      TFont font = Arial13(false, true, k.Colour);
      font.Size = k.Size;
      EXPECT_TRUE(LineInkAt(got, {0, k.Y, SampleText(), font, Hue(v, 128)}));
    }
  }
  // Line 24 (37 points) is the last to start on a 1080-row screen; 53 lines are drawn.
  std::vector<TextLine> lines = BwFontTestLines(0, 1080);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[23].Y, 1074);
  EXPECT_EQ(lines[23].Font.Size, 37);
  EXPECT_GT(lines[24].Y, 1080);
}

// At twice the logical DPI (a desktop at scale 2) every line lies at twice its 96-DPI place,
// in fonts of twice the pixel size, and no line cuts the one above: each keeps all its ink,
// descenders included, as when drawn alone.
TEST(FontTests, AtScaleTwoTheLinesKeepTheirPlacesAndAllTheirInk) {
  struct Family {
    int Number;
    std::vector<TextLine> (*Lines)(int, int);
  };
  const int W = 1200, H = 2160;
  for (Family f : {Family{10, FontTestLines}, Family{11, BwFontTestLines}}) {
    SCOPED_TRACE(::testing::Message() << "family " << f.Number);
    Bitmap got = RenderTest({f.Number, 0}, W, H, 192);
    int checked = 0;
    for (TextLine line : f.Lines(0, H / 2)) {
      line.Y *= 2;
      line.Font.PixelsPerInch = 192;
      Rect cell = TextCell(line.Font, 0, line.Y, line.Text);
      if (cell.Bottom > H) break;
      Bitmap alone(W, cell.Height(), line.Cell);
      Canvas c(alone);
      c.Font = line.Font;
      c.Brush.Color = line.Cell;
      c.TextOut(0, 0, line.Text);
      const Rect want = Shifted(InkBox(alone, alone.Bounds(), line.Cell), 0, line.Y);
      ASSERT_EQ(InkBox(got, cell, line.Cell), want) << "line at row " << line.Y;
      ++checked;
    }
    EXPECT_GE(checked, 20);
  }
}

}  // namespace
}  // namespace pb::test
