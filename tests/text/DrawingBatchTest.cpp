// A batch of fills and text lines gives the pixels of the same calls made one by one, also where
// later steps paint over earlier ones (and their rows are left out) or only seem to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text/TextCheck.h"
#include "toolkit/base/BandPool.h"
#include "toolkit/raster/DrawingBatch.h"

namespace pb::test {
namespace {

// One call: a fill of Box when Text is empty, else a line of text at (Box.Left, Box.Top).
struct Call {
  Rect Box;
  std::string Text;
  int Size = 13;
  BrushStyle Brush = BrushStyle::Solid;
  TColor BrushColour = 0x204060;
  TColor TextColour = 0xF0E020;
  bool Antialiased = true;
};

template <typename Target>
void Make(Canvas& c, Target& target, const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    c.Brush = {call.BrushColour, call.Brush};
    c.Font = Arial13(false, call.Antialiased, call.TextColour);
    c.Font.Size = call.Size;
    if (call.Text.empty())
      target.FillRect(call.Box.Left, call.Box.Top, call.Box.Right, call.Box.Bottom);
    else
      target.TextOut(call.Box.Left, call.Box.Top, call.Text);
  }
}

class DrawingBatchTest : public ::testing::Test {
 protected:
  void TearDown() override { SetSharedBandThreads(0); }
};

TEST_F(DrawingBatchTest, GivesThePixelsOfTheCallsInOrder) {
  const std::string line = "Hg(0)@ W.W|W_W ff fj Tj AV";
  const std::string accents = "\xC3\x89\xC7\xBA\xC3\x85 j";  // rise above the cell
  struct Case {
    const char* What;
    std::vector<Call> Calls;
  };
  const std::vector<Case> cases = {
      {"cells growing down, each over the last rows of the one before",
       {{{0, 0, 0, 0}, line, 14},
        {{0, 14, 0, 0}, line, 20},
        {{0, 34, 0, 0}, line, 30},
        {{0, 60, 0, 0}, line, 40}}},
      {"a narrower cell over a wider one",
       {{{0, 10, 0, 0}, line + line, 20}, {{0, 20, 0, 0}, "Wg", 20}}},
      {"a wider cell starting right of the earlier one",
       {{{0, 10, 0, 0}, line, 20}, {{5, 20, 0, 0}, line + line, 20}}},
      {"a later line without a cell",
       {{{0, 10, 0, 0}, line, 20}, {{0, 14, 0, 0}, line, 24, BrushStyle::Clear, 0, 0x10C0F0}}},
      {"accents over the line above",
       {{{0, 20, 0, 0}, line, 16}, {{-3, 30, 0, 0}, accents, 30}, {{0, 38, 0, 0}, line, 12}}},
      {"fills over text, solid and hatched",
       {{{0, 5, 0, 0}, line, 30},
        {{0, 10, 500, 20}, ""},
        {{0, 0, 500, 90}, "", 13, BrushStyle::DiagCross, 0x00FF00}}},
      {"a line over a fill over a line",
       {{{0, 0, 0, 0}, line, 30}, {{20, 5, 300, 30}, ""}, {{10, 12, 0, 0}, line, 13}}},
      {"clipped on every side",
       {{{-40, -10, 0, 0}, line, 40},
        {{300, 75, 0, 0}, line, 30},
        {{-5, -5, 600, 3}, ""},
        {{0, 70, 0, 0}, line + line, 36, BrushStyle::Solid, 0x808080, 0, false}}},
      {"monochrome lines on a hatch",
       {{{0, 0, 512, 96}, "", 13, BrushStyle::DiagCross},
        {{2, 3, 0, 0}, line, 20, BrushStyle::Solid, 0xD0D0D0, 0, false},
        {{2, 18, 0, 0}, line, 22, BrushStyle::Clear, 0, 0xD0D0D0, false}}},
  };
  for (int threads : {1, 3})
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.What << ", " << threads << " threads");
      SetSharedBandThreads(threads);
      // A speckled background, so that blends over it show; tall enough to be drawn in bands.
      Bitmap want(512, 700, 0x3060A0);
      for (int i = 0; i < 512; i += 3) want.SetPixel(i, i % 96, 0xF0F0F0);
      Bitmap got = want;
      Canvas one(want);
      Make(one, one, c.Calls);
      Canvas canvas(got);
      DrawingBatch batch(canvas);
      Make(canvas, batch, c.Calls);
      // A large step last, so that the batch is drawn in bands.
      canvas.Brush = one.Brush = {0x204060, BrushStyle::Solid};
      batch.FillRect(0, 96, 512, 700);
      batch.Draw();
      one.FillRect(0, 96, 512, 700);
      ASSERT_TRUE(EveryPixelIs(got, [&](int x, int y) { return want.GetPixel(x, y); }));
    }
}

}  // namespace
}  // namespace pb::test
