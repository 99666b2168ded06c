// Text on the canvas: the cell, its colours, clipping, anti-aliasing and the size in pixels.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/text/TextCheck.h"
#include "toolkit/base/BandPool.h"
#include "toolkit/text/FontEngine.h"

namespace pb::test {
namespace {

// Draws short strings into bitmaps and checks the pixels and measurements that result. Paper, cell
// and ink each have a pure colour of their own, so a pixel's colour tells whether it was left
// alone, filled by the brush, covered by text or blended. PrepareCanvas sets up font and brush;
// the drawing tests then compare the bitmap with a computed cell, a reference ink box or a second
// drawing. The size and width tests mostly measure on a one-pixel bitmap, as nothing is drawn
// there.
constexpr TColor kPaper = 0x00FF00, kCell = 0x0000FF, kInk = 0xFF0000;

// The canvas draws into the caller's bitmap, so the bitmap must outlive the returned canvas.
Canvas PrepareCanvas(Bitmap& b, bool antialiased, BrushStyle brush) {
  Canvas c(b);
  c.Font = Arial13(false, antialiased, kInk);
  c.Brush.Color = kCell;
  c.Brush.Style = brush;
  return c;
}

// The points used with this type keep the whole cell on a 200 by 80 bitmap: the lowest starts at
// row 30 and a 19-row cell ends by row 49.
struct Placement {
  const char* Name;
  bool Antialiased;
  int X, Y;
};

// clang-format off
const Placement kInside[] = {
    {"mono origin", false, 0, 0}, {"mono inside", false, 13, 7},
    {"aa origin", true, 0, 0},    {"aa inside", true, 21, 30},
};
// clang-format on

TEST(TextOut, SolidBrushFillsTheCellAtThePoint) {
  for (const Placement& p : kInside) {
    SCOPED_TRACE(p.Name);
    Bitmap b(200, 80, kPaper);
    Canvas c = PrepareCanvas(b, p.Antialiased, BrushStyle::Solid);
    c.TextOut(p.X, p.Y, "HIH");
    Rect cell = TextCell(c.Font, p.X, p.Y, "HIH");
    EXPECT_EQ(cell.Height(), 19);
    EXPECT_GT(cell.Width(), 25);
    int inked = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        TColor got = b.GetPixel(x, y);
        // Checked from both sides: outside the cell the paper must be untouched, and inside it no
        // paper may show through, not even in a blend.
        if (!cell.Contains(x, y)) {
          ASSERT_EQ(got, kPaper) << "outside the cell at " << x << "," << y;
          continue;
        }
        ASSERT_TRUE(IsBlend(got, kCell, kInk)) << Hex(got) << " at " << x << "," << y;
        inked += got == kInk;
      }
    // A cell filled with the brush but holding no text would pass the loop above, so some full ink
    // is required.
    EXPECT_GT(inked, 20);
    // No ink in the cell's corners and top row: the brush colour shows there.
    EXPECT_EQ(b.GetPixel(cell.Left, cell.Top), kCell);
    // Right and Bottom are exclusive: a 19-row cell with Top 7 has Bottom 26 and its last row is
    // 25.
    EXPECT_EQ(b.GetPixel(cell.Right - 1, cell.Bottom - 1), kCell);
    EXPECT_EQ(CountPixels(b, {cell.Left, cell.Top, cell.Right, cell.Top + 1}, kCell), cell.Width());
  }
}

TEST(TextOut, ClearBrushLeavesTheBackgroundAndBlendsOverIt) {
  for (const Placement& p : kInside) {
    SCOPED_TRACE(p.Name);
    Bitmap b(200, 80, kPaper);
    Canvas c = PrepareCanvas(b, p.Antialiased, BrushStyle::Clear);
    c.TextOut(p.X, p.Y, "HIH");
    Rect cell = TextCell(c.Font, p.X, p.Y, "HIH");
    EXPECT_EQ(CountPixels(b, b.Bounds(), kCell), 0);
    EXPECT_GT(CountPixels(b, cell, kInk), 20);
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        ASSERT_TRUE(IsBlend(b.GetPixel(x, y), kPaper, kInk)) << x << "," << y;
    // The colour checks would accept text in the wrong place; comparing with the reference ink box
    // moved by the same offset pins its position.
    EXPECT_EQ(InkBox(b, b.Bounds(), kPaper),
              Shifted(ReferenceInk(c.Font, "HIH", kPaper), p.X, p.Y));
  }
}

// A hatched brush still gives a plain cell of the brush colour.
TEST(TextOut, CellIsSolidWhateverTheBrushPattern) {
  Bitmap b(200, 40, kPaper);
  Canvas c = PrepareCanvas(b, false, BrushStyle::DiagCross);
  // Spaces leave no ink, so each pixel of the cell must be the brush colour and any gap of a hatch
  // lowers the count.
  c.TextOut(5, 5, "  ");
  Rect cell = TextCell(c.Font, 5, 5, "  ");
  // With an empty cell the count below would be 0 == 0 and prove nothing.
  ASSERT_FALSE(cell.Empty());
  EXPECT_EQ(CountPixels(b, cell, kCell), cell.Width() * cell.Height());
}

TEST(TextOut, AntialiasedEdgesBlendBetweenCellAndText) {
  struct Case {
    bool Antialiased;
    bool ExpectIntermediate;
  };
  for (Case k : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(k.Antialiased ? "anti-aliased" : "monochrome");
    Bitmap b(300, 40, kPaper);
    Canvas c = PrepareCanvas(b, k.Antialiased, BrushStyle::Solid);
    c.TextOut(2, 2, "Wave of 0123");
    int between = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        TColor got = b.GetPixel(x, y);
        // What remains after the three pure colours is an intermediate shade. It has to lie
        // between cell and ink, as the cell is filled beneath the text; monochrome text must give
        // none.
        if (got == kPaper || got == kCell || got == kInk) continue;
        ASSERT_TRUE(IsBlend(got, kCell, kInk)) << Hex(got);
        ++between;
      }
    EXPECT_EQ(between > 0, k.ExpectIntermediate) << between;
  }
}

// Drawing near or past an edge shows exactly the part of the unclipped drawing that falls on
// the canvas.
TEST(TextOut, ClippedAtEveryEdge) {
  // M is the margin around the same drawing on a larger bitmap, here 864 by 840. The point (-7,
  // -5) lands there at (393, 395), so the text is not cut.
  const int W = 64, H = 40, M = 400;
  struct Case {
    int X, Y;
  };
  const Case cases[] = {{-7, -5},    {50, 30},     {-40, 10},    {63, 39},     {10, -18},
                        {-300, -12}, {30, -19},    {30, 40},     {64, 5},      {-2000, 0},
                        {5, 5000},   {INT_MIN, 3}, {3, INT_MIN}, {INT_MAX, 3}, {3, INT_MAX}};
  for (bool aa : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << (aa ? "aa " : "mono ") << k.X << "," << k.Y);
      Bitmap small(W, H, kPaper);
      PrepareCanvas(small, aa, BrushStyle::Solid).TextOut(k.X, k.Y, "Ag|j()W");
      Bitmap big(W + 2 * M, H + 2 * M, kPaper);
      // Points beyond the margin are not drawn on the big bitmap, since INT_MAX + 400 would
      // overflow. It then stays all paper, and the small one must match; this holds because the
      // text is much shorter than 400 pixels.
      bool representable = k.X > -M && k.X < W + M && k.Y > -M && k.Y < H + M;
      if (representable)
        PrepareCanvas(big, aa, BrushStyle::Solid).TextOut(k.X + M, k.Y + M, "Ag|j()W");
      EXPECT_TRUE(EveryPixelIs(small, [&](int x, int y) { return big.GetPixel(x + M, y + M); }));
    }
}

// Large text is drawn in bands of rows on several threads, with the pixels of one pass: over a
// background that varies, with glyphs that overlap, cut by the top and bottom edges.
TEST(TextOut, LargeTextInBandsAsOnOneThread) {
  auto draw = [](int threads, bool antialiased, BrushStyle brush, int y) {
    SetSharedBandThreads(threads);
    Bitmap b(1500, 300);
    // Neighbouring pixels differ, so a row blended twice or taken from the wrong place changes the
    // result under a clear brush.
    for (int r = 0; r < b.Height(); ++r)
      for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, r, TColor((x * 7 + r * 3) & 0xFFFFFF));
    Canvas c = PrepareCanvas(b, antialiased, brush);
    // 150 points are 200 pixels at 96 DPI, so text starting at row 120 runs past the bitmap's 300
    // rows, and at -40 it is cut by the top.
    c.Font.Size = 150;
    c.Font.Bold = true;
    c.TextOut(-15, y, "Wg@fj/|AVAW");
    return b;
  };
  for (bool aa : {false, true})
    for (BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear})
      for (int y : {-40, 0, 120}) {
        const Bitmap one = draw(1, aa, brush, y);
        EXPECT_TRUE(draw(3, aa, brush, y) == one) << "aa " << aa << " y " << y;
      }
  // The thread count is shared and outlives this test, so the 3 set by the last drawing must not
  // stay in force.
  SetSharedBandThreads(0);
}

TEST(TextOut, EmptyTextDrawsNothing) {
  Bitmap b(50, 30, kPaper);
  // The solid brush matters: a cell of any width would show as pixels that are not paper.
  PrepareCanvas(b, true, BrushStyle::Solid).TextOut(3, 3, "");
  EXPECT_EQ(CountPixels(b, b.Bounds(), kPaper), 50 * 30);
}

TEST(FontSize, PointsBecomeEmPixelsAtTheLogicalDpi) {
  struct Case {
    int Points, Dpi, Pixels;
  };
  // Points * Dpi / 72, rounded to nearest: 13 at 96 is 17.33 and gives 17, 8 at 96 is 10.67 and
  // gives 11. Zero points still give one pixel.
  const Case cases[] = {{13, 96, 17},  {8, 96, 11},  {10, 96, 13},  {12, 96, 16},
                        {14, 96, 19},  {37, 96, 49}, {13, 120, 22}, {13, 144, 26},
                        {13, 192, 35}, {13, 72, 13}, {0, 96, 1}};
  for (const Case& k : cases)
    EXPECT_EQ(EmPixels(k.Points, k.Dpi), k.Pixels) << k.Points << " pt at " << k.Dpi;
}

// 13 points at 96 DPI: a 17-pixel character height, in a 19-pixel cell (ascent 15, descent 4)
// with capitals standing on the baseline 15 rows below the cell's top.
TEST(FontSize, ThirteenPointsAtNinetySixDpi) {
  Bitmap b(100, 40, kPaper);
  Canvas c = PrepareCanvas(b, false, BrushStyle::Clear);
  SizedFont* font = FontEngine::Shared().Get(c.Font);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->EmPixels(), 17);
  EXPECT_EQ(font->Ascent(), 15);
  EXPECT_EQ(font->Descent(), 4);
  EXPECT_EQ(c.TextHeight("H"), 19);
  c.TextOut(10, 10, "H");
  Rect ink = InkBox(b, b.Bounds(), kPaper);
  // Bottom is exclusive, so the last inked row is 24, just above the baseline at 25; twelve rows
  // of ink then start at row 13.
  EXPECT_EQ(ink.Bottom, 10 + 15);
  EXPECT_EQ(ink.Height(), 12);
}

TEST(FontSize, LargerSizesGiveLargerCells) {
  Bitmap b(1, 1);
  Canvas c(b);
  c.Font = Arial13(false, true, kInk);
  int previous = c.TextHeight("x");
  for (int size = 14; size <= 120; ++size) {
    c.Font.Size = size;
    int h = c.TextHeight("x");
    EXPECT_GE(h, previous) << size;
    // The cell is held between the em size and about five quarters of it, in integer arithmetic:
    // 14 points are 19 pixels, so the upper bound is 23 + 1 = 24.
    EXPECT_TRUE(Between(h, EmPixels(size, 96), EmPixels(size, 96) * 5 / 4 + 1)) << size;
    previous = h;
  }
}

TEST(TextWidth, IsTheSumOfTheAdvances) {
  Bitmap b(1, 1);
  Canvas c(b);
  for (bool bold : {false, true}) {
    c.Font = Arial13(bold, true, kInk);
    EXPECT_EQ(c.TextWidth(""), 0);
    // Exact equality requires whole-pixel advances with no kerning or extra spacing between
    // letters.
    EXPECT_EQ(c.TextWidth("AB"), c.TextWidth("A") + c.TextWidth("B"));
    EXPECT_EQ(c.TextWidth("1.2"), c.TextWidth("1") + c.TextWidth(".") + c.TextWidth("2"));
    EXPECT_GT(c.TextWidth("W"), c.TextWidth("i"));
  }
}

TEST(TextWidth, BoldIsWider) {
  Bitmap b(1, 1);
  Canvas c(b);
  c.Font = Arial13(false, true, kInk);
  int regular = c.TextWidth("ABCDEFGH");
  // Changed on the same canvas after a measurement, so the second width must follow the font's
  // current state and not the earlier one.
  c.Font.Bold = true;
  EXPECT_GT(c.TextWidth("ABCDEFGH"), regular);
}

// Malformed UTF-8 never reads past the text: each bad sequence shows as one replacement mark.
TEST(TextWidth, MalformedUtf8BecomesReplacementMarks) {
  const std::string R = "\xEF\xBF\xBD";
  // Text must measure as wide as Same. A cut-off sequence such as E2 82 becomes one mark, C0 AF
  // becomes two, and an ordinary letter after a bad byte is kept.
  struct Case {
    std::string Text, Same;
  };
  // clang-format off
  const Case cases[] = {
      {"\xFF", R},         {"\xC3", R},           {"\xC3" "A", R + "A"},
      {"\xE2\x82", R},     {"\xC0\xAF", R + R},   {"\xED\xA0\x80", R},
      {"\xF4\x90\x80\x80", R}, {"a\xFF" "b", "a" + R + "b"}, {"\xC3\xA9", "\xC3\xA9"},
      {"\x80", R},
  };
  // clang-format on
  Bitmap b(1, 1);
  Canvas c(b);
  c.Font = Arial13(false, true, kInk);
  // If é were as wide as the mark, the valid é case could not tell decoding from replacement.
  ASSERT_NE(c.TextWidth("\xC3\xA9"), c.TextWidth(R));
  for (const Case& k : cases) EXPECT_EQ(c.TextWidth(k.Text), c.TextWidth(k.Same));
}

// Accented letters are real glyphs: é has ink above the e.
TEST(TextOut, DecodesUtf8) {
  Bitmap b(60, 30, kPaper);
  Canvas c = PrepareCanvas(b, false, BrushStyle::Clear);
  c.TextOut(0, 0, "e");
  Rect plain = InkBox(b, b.Bounds(), kPaper);
  // The clear brush does not cover old pixels, so the first letter has to be wiped before the
  // second is measured.
  b.Fill(kPaper);
  c.TextOut(0, 0, "\xC3\xA9");
  Rect accented = InkBox(b, b.Bounds(), kPaper);
  // Rows count downwards, so a smaller Top is higher; the equal Bottom shows both letters stand on
  // the same baseline.
  EXPECT_LT(accented.Top, plain.Top);
  EXPECT_EQ(accented.Bottom, plain.Bottom);
}

}  // namespace
}  // namespace pb::test
