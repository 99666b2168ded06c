// The touch handler: which contacts are stored and with which phase, what the bar shows,
// which frames count as consumed, and that a step never runs inside another.
#include "TouchFixture.h"

namespace pb {
namespace {

using TouchFrames = TouchFixture;

TEST_F(TouchFrames, ContactsInsideTheSurfaceGetPhasesOutsideOnlyPositions) {
  Show(V::Touch);  // surface 512 x 384 at (256, 192)
  struct Case {
    const char* what;
    At contact;
    bool consumed;
    TouchPoint slot;
  } cases[] = {
      {"down inside", {D, 300, 300}, true, {TouchPhase::Down, 300, 300}},
      {"move inside", {M, 767, 575}, true, {TouchPhase::Move, 767, 575}},
      {"up inside", {U, 257, 193}, true, {TouchPhase::Up, 257, 193}},
      {"on the left edge", {D, 256, 300}, false, {TouchPhase::None, 256, 300}},
      {"on the right edge", {D, 768, 300}, false, {TouchPhase::None, 768, 300}},
      {"outside", {M, 10, 10}, false, {TouchPhase::None, 10, 10}},
      {"left of the screen", {D, -1, 300}, false, {TouchPhase::None, -1, 300}},
      {"far beyond the screen", {D, 5000, 9000}, false, {TouchPhase::None, 5000, 9000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Frame({c.contact}), c.consumed) << c.what;
    const TouchPoint& p = T().TouchPoints[0];
    EXPECT_EQ(p.Phase, c.slot.Phase) << c.what;
    EXPECT_EQ((Point{p.X, p.Y}), (Point{c.slot.X, c.slot.Y})) << c.what;
    EXPECT_EQ(host.readout, (Point{c.slot.X, c.slot.Y})) << c.what;
  }
}

TEST_F(TouchFrames, PositionsAreTruncatedTowardZero) {
  Show(V::Touch);
  TouchFrame f;
  f.Contacts = {{1, 0, -99, 30099, ContactState::Down}, {1, 1, 45678, 30001, ContactState::Down}};
  tests.WMTouch(f);
  EXPECT_EQ(T().TouchPoints[0].X, 0);
  EXPECT_EQ(T().TouchPoints[0].Y, 300);
  EXPECT_EQ(T().TouchPoints[1].X, 456);
}

TEST_F(TouchFrames, TheLastTableBecomesThePreviousOneAndASixthContactIsNotStored) {
  Show(V::Touch);
  Frame({{D, 300, 300}, {D, 310, 300}, {D, 320, 300}, {D, 330, 300}, {D, 340, 300}, {D, 350, 300}});
  EXPECT_EQ(host.readouts, 6);  // every contact moves the position readout
  EXPECT_EQ(host.readout, (Point{350, 300}));
  for (int k = 0; k < kTouchSlots; ++k) EXPECT_EQ(T().TouchPoints[k].X, 300 + 10 * k);
  Frame({{M, 400, 400}});
  EXPECT_EQ(T().PreviousTouchPoints[4].X, 340);
  EXPECT_EQ(T().TouchPoints[1].Phase, TouchPhase::None);
  EXPECT_EQ(T().TouchPoints[1].X, 0);
  EXPECT_FALSE(Frame({}));  // no contacts: the tables clear, nothing breaks
  EXPECT_EQ(T().TouchPoints[0].Phase, TouchPhase::None);
  EXPECT_EQ(T().PreviousTouchPoints[0].X, 400);
}

TEST_F(TouchFrames, AHiddenSurfaceConsumesNothingAndOtherFamiliesRunNoStep) {
  Show(V::Touch);
  work.Hide();  // the gallery or another test
  EXPECT_FALSE(Frame({{D, 300, 300}}));
  EXPECT_EQ(T().TouchPoints[0].Phase, TouchPhase::None);
  EXPECT_EQ(host.readout, (Point{300, 300}));  // the readout follows touches everywhere
  work.Show();
  state.CurrentTest = TestId(24, 0);
  Frame({{D, 300, 300}});
  Frame({{U, 300, 300}});
  EXPECT_FALSE(Passed());
}

// A frame that arrives while a step presents the screen waits until that step is over.
TEST_F(TouchFrames, AStepNeverRunsInsideAnotherAndNoFrameIsLost) {
  Show(V::Touch);
  int inner = 0;
  host.onPresent = [&] {
    if (inner++) return;
    EXPECT_TRUE(Frame({{D, 500, 500}}));
    EXPECT_EQ(T().TouchPoints[0].Phase, TouchPhase::Up);  // still the frame being stepped
  };
  Frame({{D, 300, 300}});
  Frame({{U, 300, 300}});  // passes, and the pass presents
  EXPECT_TRUE(Passed());
  EXPECT_EQ(T().TouchPoints[0].Phase, TouchPhase::Down);  // the queued frame ran afterwards
  EXPECT_EQ(T().TouchPoints[0].X, 500);
}

}  // namespace
}  // namespace pb
