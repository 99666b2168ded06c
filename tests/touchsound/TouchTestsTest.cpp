// The six touch tests driven by synthetic frames: when each draws, counts, moves, turns and
// passes, and what the surface keeps from earlier runs.
#include <cmath>
#include <iterator>
#include <utility>

#include "TouchFixture.h"
#include "touchsound/RotateBitmap.h"
#include "touchsound/TestPictures.h"

namespace pb {
namespace {

constexpr TColor kYellow = 0x0000FFFF;

using TouchTest = TouchFixture;

bool HasYellow(const Bitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) == kYellow) return true;
  return false;
}

TEST_F(TouchTest, ADiscOnTouchDownAndAPassOnLiftInside) {
  Show(V::Touch);
  Frame({{D, 403, 300}});  // (147, 108) on the surface: no hatch line there
  EXPECT_EQ(WorkAt(403, 300), kYellow);
  EXPECT_EQ(WorkAt(403 + 24, 300), kYellow);
  EXPECT_NE(WorkAt(403 + 26, 300), kYellow);
  EXPECT_FALSE(Passed());
  Frame({{M, 420, 310}});
  Frame({{U, 420, 310}});
  EXPECT_TRUE(Passed());
  EXPECT_EQ(host.title, "Test passed!");
  EXPECT_EQ(host.oks, 1);
  Frame({{D, 420, 310}});
  Frame({{U, 420, 310}});
  EXPECT_EQ(host.oks, 1);  // once per set-up
}

TEST_F(TouchTest, SlidingInAndLiftingPassesWithoutADisc) {
  Show(V::Touch);
  Frame({{D, 100, 300}});  // outside the surface
  Frame({{M, 300, 300}});
  Frame({{U, 300, 300}});
  EXPECT_TRUE(Passed());
  EXPECT_FALSE(HasYellow(work.Picture()));
}

TEST_F(TouchTest, SoundEffectsOffPassesSilently) {
  state.SoundEffects = 0;
  Show(V::Touch);
  Frame({{D, 300, 300}});
  Frame({{U, 300, 300}});
  EXPECT_TRUE(Passed());
  EXPECT_EQ(host.oks, 0);
}

TEST_F(TouchTest, FivePointCountsOnTheBarAndPassesAfterAPause) {
  Show(V::FivePoint);
  struct Case {
    std::vector<At> frame;
    const char* title;
  } cases[] = {
      {{{D, 10, 10}}, "0 point"},
      {{{D, 300, 300}}, "1 point"},
      {{{M, 300, 300}, {D, 400, 300}, {D, 10, 300}, {D, 500, 300}}, "3 points"},
      {{{M, 300, 300}, {M, 400, 300}, {U, 500, 300}}, "2 points"},
  };
  for (const Case& c : cases) {
    TouchFrame f;
    for (std::size_t i = 0; i < c.frame.size(); ++i)
      f.Contacts.push_back(
          {1, std::int64_t(i), c.frame[i].x * 100, c.frame[i].y * 100, c.frame[i].state});
    tests.WMTouch(f);
    EXPECT_EQ(host.title, c.title);
    EXPECT_EQ(T().TouchPointCount, std::string(c.title)[0] - '0');
  }
  Frame({{M, 300, 300}, {M, 350, 300}, {M, 400, 300}, {M, 450, 300}, {M, 500, 300}, {D, 550, 300}});
  EXPECT_EQ(host.title, "5 points");  // the sixth is not counted
  EXPECT_FALSE(Passed());             // not yet: the pass comes 50 ms later
  Wait(49);
  EXPECT_FALSE(Passed());
  Wait(1);
  EXPECT_TRUE(Passed());
  EXPECT_EQ(host.title, "Test passed!");
  Frame({{M, 300, 300}});
  EXPECT_EQ(host.title, "Test passed!");  // counts stop once passed
}

TEST_F(TouchTest, LeavingTheFivePointTestCancelsItsPendingPass) {
  for (bool toGallery : {false, true}) {
    Show(V::FivePoint);
    Frame({{D, 300, 300}, {D, 350, 300}, {D, 400, 300}, {D, 450, 300}, {D, 500, 300}});
    if (toGallery) {
      work.Hide();  // what the gallery does to the surface
    } else {
      Show(V::Touch);
    }
    Wait(100);
    EXPECT_FALSE(Passed()) << toGallery;
    EXPECT_EQ(host.oks, 0) << toGallery;
  }
}

// Drag from one point to another in a single move.
struct Drag {
  int fromX, fromY, toX, toY;
  int offsetX, offsetY;
  bool passes;
};

TEST_F(TouchTest, PanClampsAtTheEdgesAndPassesOnlyPastThem) {
  // Surface 355 x 300 at (334, 234); offsets start at (-177, -150).
  // clang-format off
  const Drag drags[] = {
      {340, 300, 517, 300, 0, -150, false},     // right by 177: exactly on the bound
      {340, 300, 518, 300, 0, -150, true},      // right by 178: clamped, passes
      {680, 300, 502, 300, -355, -150, false},  // left by 178
      {680, 300, 501, 300, -355, -150, true},   // left by 179
      {400, 240, 400, 390, -177, 0, false},     // down by 150
      {400, 530, 400, 379, -177, -300, true},   // up by 151
      {400, 300, 400, 300, -177, -150, false},  // no movement
  };
  // clang-format on
  for (const Drag& d : drags) {
    Show(V::Pan);
    Frame({{D, d.fromX, d.fromY}});
    Frame({{M, d.toX, d.toY}});
    EXPECT_EQ(T().PanOffsetX, d.offsetX) << d.toX;
    EXPECT_EQ(T().PanOffsetY, d.offsetY) << d.toY;
    EXPECT_EQ(Passed(), d.passes) << d.toX << "," << d.toY;
    const Bitmap& flower = FlowerPicture();
    EXPECT_EQ(work.Picture().GetPixel(0, 0), flower.GetPixel(-d.offsetX, -d.offsetY));
  }
}

TEST_F(TouchTest, ZoomGrowsAboutTheCentreAndPassesAt600) {
  Show(V::Zoom);  // 355 x 300 at (334, 234)
  Frame({{D, 400, 384}});
  Frame({{M, 400, 384}, {D, 500, 384}});
  const int steps[] = {600, 700, 745};
  const Rect sizes[] = {{284, 184, 739, 584}, {234, 134, 789, 634}, {212, 112, 812, 657}};
  for (int i = 0; i < 3; ++i) {
    Frame({{M, 400, 384}, {M, steps[i], 384}});
    EXPECT_EQ(work.BoundsRect(), sizes[i]) << i;
    EXPECT_EQ(Passed(), i == 2) << i;
  }
  EXPECT_EQ(work.Width(), 600);
  EXPECT_EQ(work.Height(), 545);
  EXPECT_EQ(work.Picture().Width(), 711);  // the bitmap is only stretched
}

TEST_F(TouchTest, ZoomStopsAt150AndNeverPassesByPinching) {
  Show(V::Zoom);
  Frame({{D, 411, 384}});
  Frame({{M, 411, 384}, {D, 611, 384}});
  Frame({{M, 411, 384}, {M, 461, 384}});  // 200 -> 50: height 300 - 150
  EXPECT_EQ(work.Height(), 150);
  EXPECT_EQ(work.Width(), 205);
  Frame({{M, 411, 384}, {M, 431, 384}});  // would go below 150: not applied
  EXPECT_EQ(work.Height(), 150);
  Frame({{M, 411, 384}, {M, 451, 384}});  // spreading again applies from the last distance
  EXPECT_EQ(work.Height(), 170);
  EXPECT_FALSE(Passed());
}

TEST_F(TouchTest, AZoomStepBeyondTheScreenHeightIsNotApplied) {
  struct Case {
    int reach, height;
  } cases[] = {{659, 600}, {660, 300}};  // +300 fits a 600-row screen exactly, +301 does not
  for (const Case& c : cases) {
    state.ScreenHeight = 600;
    Show(V::Zoom);  // 355 x 300 at (334, 150)
    Frame({{D, 340, 300}});
    Frame({{M, 340, 300}, {D, 359, 300}});
    Frame({{M, 340, 300}, {M, c.reach, 300}});
    EXPECT_EQ(work.Height(), c.height) << c.reach;
  }
}

// Whether the surface lies wholly on the screen.
::testing::AssertionResult OnScreen(const Image& work, int width, int height) {
  const Rect b = work.BoundsRect();
  if (b.Left >= 0 && b.Top >= 0 && b.Right <= width && b.Bottom <= height)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << b.Width() << "x" << b.Height() << " at " << b.Left << ","
                                       << b.Top << " on " << width << "x" << height;
}

// On a portrait screen the width bounds the surface as the height does on a landscape one:
// two fingers spreading about the centre by 100 pixels a step grow it to 1055 wide, no more.
TEST_F(TouchTest, OnAPortraitScreenTheZoomStopsAtTheScreensWidth) {
  state.ScreenWidth = 1080, state.ScreenHeight = 1920;
  Show(V::Zoom);  // 355 x 300 at (362, 810), centred on (539, 960)
  Frame({{D, 539, 955}});
  Frame({{M, 539, 955}, {D, 539, 965}});
  for (int k = 1; k <= 10; ++k) {
    Frame({{M, 539, 955 - 50 * k}, {M, 539, 965 + 50 * k}});
    ASSERT_TRUE(OnScreen(work, 1080, 1920)) << k;
  }
  EXPECT_EQ(work.BoundsRect(), (Rect{12, 460, 1067, 1460}));
  EXPECT_TRUE(Passed());
}

// Steps of odd sizes do not keep the surface centred (1 div 2 is 0): growing by +1 and +3
// pixels walked it past the screen's bottom and right edges. It is kept on the screen.
TEST_F(TouchTest, ZoomStepsOfOddSizesKeepTheSurfaceOnTheScreen) {
  for (Point screen : {Point{1024, 768}, Point{900, 600}, Point{1080, 1920}}) {
    state.ScreenWidth = screen.X, state.ScreenHeight = screen.Y;
    Show(V::Zoom);
    const int x = work.Left() + 177, y = work.Top() + 150;
    Frame({{D, x, y - 5}});
    Frame({{M, x, y - 5}, {D, x, y + 5}});
    int grown = 0;
    for (int below = 5, step = 1; y + below + step < screen.Y; step = 4 - step) {
      below += step;
      Frame({{M, x, y - 5}, {M, x, y + below}});
      ASSERT_TRUE(OnScreen(work, screen.X, screen.Y)) << "after +" << step;
      grown = std::max(grown, work.Height() - 300);
    }
    EXPECT_GE(grown, 100) << "the surface grew as the fingers spread";
    Frame({{U, x, y - 5}, {U, x, y + 5}});
  }
}

// The rotate test shows the 711 x 601 photograph at its own size where it fits; on a 900 x 600
// screen it would reach one row past the bottom, so it is shrunk with its proportions.
TEST_F(TouchTest, TheRotateSurfaceStaysOnTheScreen) {
  struct Case {
    Point Screen;
    Rect Bounds;
  };
  for (const Case& c : {Case{{1024, 768}, {156, 83, 867, 684}}, Case{{900, 600}, {95, 0, 804, 600}},
                        Case{{600, 1024}, {0, 258, 600, 765}}}) {
    state.ScreenWidth = c.Screen.X, state.ScreenHeight = c.Screen.Y;
    Show(V::Rotate);
    EXPECT_EQ(work.BoundsRect(), c.Bounds) << c.Screen.X << "x" << c.Screen.Y;
    EXPECT_TRUE(OnScreen(work, c.Screen.X, c.Screen.Y));
    EXPECT_EQ(work.Picture().Width(), kFlowerWidth);
  }
}

TEST_F(TouchTest, LiftingAFingerEndsTheZoomGesture) {
  Show(V::Zoom);
  Frame({{D, 400, 384}});
  Frame({{M, 400, 384}, {D, 500, 384}});
  Frame({{M, 400, 384}, {U, 500, 384}});
  EXPECT_FALSE(T().GestureActive);
  EXPECT_EQ(T().PinchStartDistance, 0);
  Frame({{M, 400, 384}});
  EXPECT_EQ(work.Height(), 300);
}

TEST_F(TouchTest, RotateTurnsThePhotographAndPasses) {
  Show(V::Rotate);  // 711 x 601 at (156, 83)
  Frame({{D, 500, 300}});
  Frame({{M, 500, 300}, {D, 600, 400}});
  EXPECT_TRUE(T().GestureActive);
  EXPECT_EQ(T().RotateDirection, 1);
  EXPECT_FLOAT_EQ(T().RotateStartAngle, float(std::asin(-100 / std::sqrt(20000.0))));
  Frame({{M, 500, 300}, {M, 500, 400}});  // the line turns to vertical
  EXPECT_TRUE(Passed());
  const float turned = float(std::asin(-100 / std::sqrt(20000.0)));
  EXPECT_FLOAT_EQ(T().RotateTotalAngle, turned);
  Bitmap source(711, 601, clBlack);
  Canvas(source).StretchDraw({177, 150, 533, 450}, FlowerPicture());
  EXPECT_TRUE(work.Picture() == RotateBitmap(source, clBlack, turned));
  EXPECT_EQ(state.WorkBitmap.Width(), 711);
}

TEST_F(TouchTest, RotateDoesNothingWhenTheGestureStartsVerticalOrOnOnePixel) {
  Show(V::Rotate);
  const Bitmap before = work.Picture();
  Frame({{D, 500, 300}});
  Frame({{M, 500, 300}, {D, 500, 400}});  // straight above one another: angle 0
  Frame({{M, 500, 300}, {M, 600, 400}});
  Frame({{M, 500, 300}, {M, 700, 350}});
  EXPECT_FALSE(Passed());
  EXPECT_TRUE(work.Picture() == before);
  Show(V::Rotate);
  Frame({{D, 500, 300}});
  Frame({{M, 500, 300}, {D, 500, 300}});  // both on one pixel: no angle at all
  EXPECT_FALSE(T().GestureActive);
  Frame({{M, 500, 300}, {M, 500, 300}});
  EXPECT_FALSE(Passed());
}

TEST_F(TouchTest, PressAndTapPassesOnlyWhileTheFirstFingerStaysDown) {
  Show(V::PressAndTap);  // 355 x 300 at (334, 234)
  Frame({{D, 400, 300}});
  Frame({{U, 400, 300}});
  Frame({{D, 450, 300}});  // after the first finger lifted this finger is the first
  Frame({{U, 450, 300}});
  EXPECT_FALSE(Passed());
  Frame({{D, 400, 300}});
  Frame({{M, 400, 300}, {D, 450, 300}});
  Frame({{M, 400, 300}, {U, 450, 300}});
  EXPECT_TRUE(Passed());
  EXPECT_EQ(work.BoundsRect(), (Rect{156, 83, 867, 684}));  // the photograph at full size
  EXPECT_EQ(work.Picture().GetPixel(100, 100), FlowerPicture().GetPixel(100, 100));
}

TEST_F(TouchTest, ASecondRunKeepsTheEarlierDiscsBehindTheNewHatch) {
  Show(V::Touch);
  Frame({{D, 403, 300}});
  Frame({{U, 403, 300}});
  Show(V::FivePoint);  // same surface size, new hatch colour
  EXPECT_EQ(WorkAt(403, 300), kYellow);
  // (146, 102) on the surface lies on the hatch: x - y is a multiple of 8.
  EXPECT_EQ(WorkAt(256 + 146, 192 + 102), TColor(0x00002090));
  EXPECT_FALSE(Passed());
}

// The surface's memory is reused from one size to the next: what it gains when it grows takes
// the last brush colour, never what an earlier surface left there. At 1920x1080 the hatched
// surface (960 x 540) is wider than the photograph's (711 x 601); the first hatch grew from the
// starting square over white, the second grows over the photograph's brush, the hatch colour.
TEST_F(TouchTest, AGrownSurfaceTakesTheBrushNotWhatAnEarlierSurfaceLeft) {
  state.ScreenWidth = 1920;
  state.ScreenHeight = 1080;
  Show(V::Touch);
  const int u = 800, v = 10;  // on the surface, right of the photograph, between hatch lines
  EXPECT_EQ(WorkAt(480 + u, 270 + v), clWhite);
  Show(V::Pan);
  Show(V::Touch);
  EXPECT_EQ(work.Picture().Width(), 960);
  EXPECT_EQ(WorkAt(480 + u, 270 + v), TColor(0x00A04000));
}

// Memory prepared ahead never shows through: on screens whose quarter is
// smaller and larger than the photograph, prepared before the first test or between tests,
// every surface is the one that tests run without preparation draw.
TEST_F(TouchTest, PreparedMemoryLeavesEverySurfaceAsItWouldBe) {
  const V order[] = {V::Pan, V::Touch, V::Rotate, V::FivePoint, V::Zoom, V::Touch, V::Pan};
  auto show = [this](TouchTests& t, V test) {
    state.CurrentTest = TestId(TestId::kTouchSoundFamily, static_cast<int>(test));
    Bitmap fond(state.ScreenWidth, state.ScreenHeight, clWhite);
    Canvas canvas(fond);
    t.SetUp(canvas, test);
  };
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}})
    for (int preparedAfter : {0, 1, 3}) {
      state.ScreenWidth = w;
      state.ScreenHeight = h;
      Image plainWork, preparedWork;
      TouchTests plain{state, plainWork, host, timers}, prepared{state, preparedWork, host, timers};
      for (int i = 0; i < int(std::size(order)); ++i) {
        if (i == preparedAfter) prepared.PrepareMemory();
        show(plain, order[i]);
        show(prepared, order[i]);
        ASSERT_EQ(preparedWork.Picture(), plainWork.Picture())
            << w << "x" << h << ", prepared after " << preparedAfter << ", test " << i;
      }
    }
}

TEST_F(TouchTest, AClickOnTheSurfaceLeavesOnlyWithoutATouchScreen) {
  struct Case {
    bool tablet;
    int variant;
    MouseButton button;
    bool leaves;
  } cases[] = {
      {false, 0, MouseButton::Left, true},   {false, 5, MouseButton::Left, true},
      {false, 3, MouseButton::Right, false}, {true, 0, MouseButton::Left, false},
      {true, 6, MouseButton::Left, true},
  };
  for (const Case& c : cases) {
    state.Device.TabletPresent = c.tablet;
    state.CurrentTest = TestId(TestId::kTouchSoundFamily, c.variant);
    host.galleries = 0;
    MouseEvent e;
    e.Button = c.button;
    tests.workMouseUp(e);
    EXPECT_EQ(host.galleries, c.leaves ? 1 : 0) << c.variant;
    EXPECT_EQ(state.CurrentTest.Variant(), c.leaves ? 0 : c.variant);
  }
}

TEST_F(TouchTest, PointerReadoutsReadTheBitmapUnscaled) {
  Show(V::Zoom);  // the 711 x 601 bitmap stretched onto 355 x 300
  tests.workMouseMove(10, 20);
  EXPECT_EQ(host.readout, (Point{344, 254}));
  EXPECT_EQ(host.colour, FlowerPicture().GetPixel(10, 20));
}

}  // namespace
}  // namespace pb
