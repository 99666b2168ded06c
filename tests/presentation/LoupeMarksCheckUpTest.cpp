// The loupe's picture and place, the pixel marks and their rings, and the check-up's walk.
#include <gtest/gtest.h>

#include <set>

#include "presentation/CheckUp.h"
#include "presentation/Loupe.h"
#include "presentation/MarkRing.h"
#include "presentation/PixelMarks.h"

namespace pb {
namespace {

// A picture whose every pixel tells its place: red = x, green = y, blue = 77.
Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb(x, y, 77));
  return b;
}

// The colour the loupe shows for the picture pixel (dx, dy) from its centre: every pixel of
// that magnified cell, or none when the cell is not one colour.
std::optional<TColor> Cell(const Bitmap& loupe, int dx, int dy) {
  int left = kLoupeBorder + (dx + kLoupeSpan / 2) * kLoupeZoom;
  int top = kLoupeBorder + (dy + kLoupeSpan / 2) * kLoupeZoom;
  TColor c = loupe.GetPixel(left + 1, top + 1);
  // The centre cell's frame lies on its edge pixels; the inside is the pixel's colour.
  for (int y = top + 1; y < top + kLoupeZoom - 1; ++y)
    for (int x = left + 1; x < left + kLoupeZoom - 1; ++x)
      if (loupe.GetPixel(x, y) != c) return std::nullopt;
  return c;
}

TEST(Loupe, MagnifiesThePictureAroundThePointAndChecksWhatLiesBeyondItsEdges) {
  Bitmap picture = Numbered(200, 150);
  Bitmap loupe(kLoupeWidth, kLoupeHeight);
  struct Case {
    int x, y;
  };
  for (Case c :
       {Case{100, 70}, Case{0, 0}, Case{199, 0}, Case{0, 149}, Case{199, 149}, Case{3, 148}}) {
    DrawLoupe(loupe, picture, c.x, c.y);
    for (int dy = -7; dy <= 7; ++dy) {
      for (int dx = -7; dx <= 7; ++dx) {
        int px = c.x + dx, py = c.y + dy;
        bool inside = px >= 0 && py >= 0 && px < 200 && py < 150;
        TColor want =
            inside ? Rgb(px, py, 77) : (((px + py) & 1) ? kLoupeOutsideLight : kLoupeOutsideDark);
        ASSERT_EQ(Cell(loupe, dx, dy), want) << c.x << "," << c.y << " cell " << dx << "," << dy;
      }
    }
  }
}

TEST(Loupe, OutlinesTheCentrePixelInWhiteAndBlack) {
  Bitmap picture(50, 50, Rgb(10, 20, 30));
  Bitmap loupe(kLoupeWidth, kLoupeHeight);
  DrawLoupe(loupe, picture, 25, 25);
  int c = kLoupeBorder + 7 * kLoupeZoom;
  EXPECT_EQ(loupe.GetPixel(c - 1, c + 5), clWhite);
  EXPECT_EQ(loupe.GetPixel(c, c + 5), clBlack);
  EXPECT_EQ(loupe.GetPixel(c + kLoupeZoom - 1, c + 5), clBlack);
  EXPECT_EQ(loupe.GetPixel(c + kLoupeZoom, c + 5), clWhite);
  EXPECT_EQ(loupe.GetPixel(c + 5, c + 5), Rgb(10, 20, 30));
}

// Beside the pointer, inside the screen, never over the inspected pixel: all over a screen,
// its edges and corners included.
TEST(Loupe, IsPlacedBesideThePointerNeverOverIt) {
  const int w = 900, h = 600;
  for (int y : {0, 1, 59, 60, 300, h - kLoupeHeight - kLoupeGap, h - 2, h - 1}) {
    for (int x : {0, 1, 450, w - kLoupeWidth - kLoupeGap, w - kLoupeWidth - kLoupeGap + 1, w - 1}) {
      Point at = LoupePlace(x, y, w, h);
      Rect r{at.X, at.Y, at.X + kLoupeWidth, at.Y + kLoupeHeight};
      EXPECT_FALSE(r.Contains(x, y)) << x << "," << y;
      EXPECT_GE(r.Left, 0);
      EXPECT_GE(r.Top, 0);
      EXPECT_LE(r.Right, w) << x << "," << y;
      EXPECT_LE(r.Bottom, h) << x << "," << y;
    }
  }
  EXPECT_EQ(LoupePlace(100, 100, w, h), (Point{124, 124}));
  EXPECT_EQ(LoupePlace(w - 1, h - 1, w, h),
            (Point{w - 1 - kLoupeGap - kLoupeWidth, h - 1 - kLoupeGap - kLoupeHeight}));
}

TEST(MarkRing, CirclesThePixelLeavingItAndItsNeighboursAlone) {
  std::set<int> tones;
  for (int dy = -kMarkRingRadius - 1; dy <= kMarkRingRadius + 1; ++dy) {
    for (int dx = -kMarkRingRadius - 1; dx <= kMarkRingRadius + 1; ++dx) {
      int tone = MarkRingTone(dx, dy);
      bool near = std::abs(dx) <= 2 && std::abs(dy) <= 2;
      bool beyond = std::abs(dx) > kMarkRingRadius || std::abs(dy) > kMarkRingRadius;
      if (near || beyond) {
        EXPECT_EQ(tone, 0) << dx << "," << dy;
      }
      tones.insert(tone);
    }
  }
  EXPECT_EQ(tones, (std::set<int>{0, 1, 2}));
  // Drawn on a picture: the ring's pixels only, within its control.
  Control parent;
  parent.SetBounds(0, 0, 40, 40);
  MarkRing ring(&parent, 20, 20);
  Bitmap target(40, 40, Rgb(1, 2, 3));
  ring.Paint(target, {ring.Left(), ring.Top()}, ring.BoundsRect());
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      int tone = MarkRingTone(x - 20, y - 20);
      TColor want = tone == 1 ? clWhite : tone == 2 ? clBlack : Rgb(1, 2, 3);
      ASSERT_EQ(target.GetPixel(x, y), want) << x << "," << y;
    }
}

PixelMark At(int family, int variant, int x, int y) { return {family, variant, "", x, y, 0}; }

TEST(PixelMarks, AreAddedOncePerPixelAndTestAndFoundPerTest) {
  PixelMarks marks;
  EXPECT_TRUE(marks.Add(At(3, 3, 10, 10)));
  EXPECT_TRUE(marks.Add(At(3, 3, 11, 10)));
  EXPECT_TRUE(marks.Add(At(3, 4, 10, 10)));  // the same pixel of another test
  EXPECT_FALSE(marks.Add(At(3, 3, 10, 10)));
  EXPECT_EQ(marks.All().size(), 3u);
  EXPECT_EQ(marks.On(TestId(3, 3)), (std::vector{At(3, 3, 10, 10), At(3, 3, 11, 10)}));
  EXPECT_EQ(marks.On(TestId(3, 4)), (std::vector{At(3, 4, 10, 10)}));
  EXPECT_TRUE(marks.On(TestId(5, 0)).empty());
}

TEST(PixelMarks, TheNearestOfTheTestsMarksIsRemoved) {
  PixelMarks marks;
  for (PixelMark m :
       {At(3, 3, 100, 100), At(3, 3, 200, 100), At(3, 3, 150, 160), At(3, 4, 151, 101)})
    marks.Add(m);
  struct Case {
    int x, y;
    std::optional<PixelMark> removed;
  };
  const Case cases[] = {
      {150, 100, At(3, 3, 100, 100)},  // equally near as (200, 100): the older goes
      {152, 101, At(3, 3, 200, 100)},  // the other test's mark 1 pixel away does not count
      {0, 0, At(3, 3, 150, 160)},
      {0, 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(marks.RemoveNearest(TestId(3, 3), c.x, c.y), c.removed);
  EXPECT_EQ(marks.All(), (std::vector{At(3, 4, 151, 101)}));
}

const CheckUpStep kThree[] = {{"a", 22, 1, "One?"}, {"b", 22, 0, "Two?"}, {"c", 9, 0, "Three?"}};

TEST(CheckUp, WalksForwardAndBackAndTimesEachStep) {
  CheckUp walk(kThree);
  walk.Start(1000);
  EXPECT_TRUE(walk.Running());
  EXPECT_EQ(walk.BarTitle(), "1/3 One?");
  walk.Back(1100);  // nothing before the first step
  EXPECT_EQ(walk.Index(), 0u);
  walk.Answer(StepAnswer::Fault, 2000);
  EXPECT_EQ(walk.CurrentTest(), TestId(22, 0));
  walk.Back(2500);
  EXPECT_EQ(walk.Index(), 0u);
  walk.Answer(StepAnswer::LooksRight, 3000);  // answered again: the new answer counts
  walk.Answer(StepAnswer::Fault, 3200);
  EXPECT_EQ(walk.BarTitle(), "3/3 Three?");
  walk.Answer(StepAnswer::LooksRight, 4000);
  EXPECT_FALSE(walk.Running());
  EXPECT_FALSE(walk.EndedEarly());
  TestTitles titles;
  std::vector<ReportStep> steps = walk.Results(titles);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], (ReportStep{"a", "One?", 22, 1, "Solid color: Black", StepAnswer::LooksRight,
                                  1000 + 500}));
  EXPECT_EQ(steps[1].Answer, StepAnswer::Fault);
  EXPECT_EQ(steps[1].TimeMs, 500 + 200);
  EXPECT_EQ(steps[2].TimeMs, 800);
}

TEST(CheckUp, EndsEarlyKeepingWhatWasAnswered) {
  CheckUp walk(kThree);
  walk.Start(0);
  walk.Answer(StepAnswer::Fault, 100);
  walk.End(250);
  EXPECT_FALSE(walk.Running());
  EXPECT_TRUE(walk.EndedEarly());
  std::vector<ReportStep> steps = walk.Results(TestTitles());
  EXPECT_EQ(steps[0].Answer, StepAnswer::Fault);
  EXPECT_EQ(steps[1].Answer, StepAnswer::NotReached);
  EXPECT_EQ(steps[1].TimeMs, 150);
  EXPECT_EQ(steps[2].Answer, StepAnswer::NotReached);
  // A new start forgets the old walk.
  walk.Start(1000);
  EXPECT_FALSE(walk.EndedEarly());
  EXPECT_EQ(walk.Results(TestTitles())[0].Answer, StepAnswer::NotReached);
}

// The walk's table: real tests of the catalogue with short instructions that fit the bar,
// and one action per key.
TEST(CheckUp, StepsAreCatalogueTestsWithShortInstructions) {
  TestTitles titles;
  std::set<std::string> names;
  for (const CheckUpStep& s : CheckUpSteps()) {
    EXPECT_FALSE(titles(s.Family, s.Variant).empty()) << s.Name;
    EXPECT_NE(s.Family, TestId::kTouchSoundFamily) << s.Name;
    EXPECT_LE(std::string(s.Instruction).size(), 32u) << s.Name;
    EXPECT_TRUE(names.insert(s.Name).second) << s.Name;
  }
  EXPECT_EQ(CheckUpKeyFor(Key::Enter)->Answer, StepAnswer::LooksRight);
  EXPECT_EQ(CheckUpKeyFor(Key::F)->Answer, StepAnswer::Fault);
  EXPECT_EQ(CheckUpKeyFor(Key::Backspace)->Action, CheckUpAction::Back);
  EXPECT_EQ(CheckUpKeyFor(Key::Escape)->Action, CheckUpAction::End);
  EXPECT_FALSE(CheckUpKeyFor(Key::Right));
}

}  // namespace
}  // namespace pb
