// One action counts once: the mouse twin of a consumed touch frame is dropped, the twin of an
// unconsumed one passes, a press decides for its moves, and a release that completes a touch
// sequence the program took only ends the press.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/input/TouchMouseFilter.h"

namespace pb {
namespace {

using A = MouseAction;
using V = MouseVerdict;

TEST(TouchMouseFilter, TwinsOfTouchesFollowWhetherTheFrameWasConsumed) {
  TouchMouseFilter f;
  // A tap on the touch surface: consumed, so the made-up mouse press and release vanish.
  f.FrameHandled(false, true);
  EXPECT_EQ(f.Judge(true, A::Move), V::Drop);
  EXPECT_EQ(f.Judge(true, A::LeftDown), V::Drop);
  f.FrameHandled(false, false);  // lifted outside the surface: the release belongs to the press
  EXPECT_EQ(f.Judge(true, A::LeftUp), V::Drop);
  // A tap elsewhere: not consumed, the mouse events go on as pointer input.
  f.FrameHandled(false, false);
  EXPECT_EQ(f.Judge(true, A::Move), V::Pass);
  EXPECT_EQ(f.Judge(true, A::LeftDown), V::Pass);
  f.FrameHandled(false, false);
  EXPECT_EQ(f.Judge(true, A::LeftUp), V::Pass);
}

// Touches that begin beside the surface: their press reaches the controls; once a frame of
// the sequence was taken by the surface, the release ends the press and is no click.
TEST(TouchMouseFilter, ReleaseOfATakenSequenceOnlyEndsThePress) {
  struct Case {
    const char* name;
    bool fromMouse;
    std::vector<bool> moves;  // consumed, for each move frame after the press
    bool upConsumed;
    V release;
  };
  const Case cases[] = {
      {"slide-in, lifted on the surface", false, {false, true}, true, V::EndPress},
      {"drag across the surface, lifted beside it", false, {true, false}, false, V::EndPress},
      {"drag beside the surface only", false, {false, false}, false, V::Pass},
      {"mouse-made slide-in", true, {false, true}, true, V::EndPress},
      {"mouse-made drag beside the surface", true, {false}, false, V::Pass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TouchMouseFilter f;
    const bool fromTouch = !c.fromMouse;
    f.FrameHandled(c.fromMouse, false);
    EXPECT_EQ(f.Judge(fromTouch, A::LeftDown), V::Pass);
    for (bool consumed : c.moves) {
      f.FrameHandled(c.fromMouse, consumed);
      EXPECT_EQ(f.Judge(fromTouch, A::Move, true), V::Pass);
    }
    f.FrameHandled(c.fromMouse, c.upConsumed);
    EXPECT_EQ(f.Judge(fromTouch, A::LeftUp), c.release);
    // The next tap beside the surface is a click again.
    f.FrameHandled(c.fromMouse, false);
    EXPECT_EQ(f.Judge(fromTouch, A::LeftDown), V::Pass);
    f.FrameHandled(c.fromMouse, false);
    EXPECT_EQ(f.Judge(fromTouch, A::LeftUp), V::Pass);
  }
}

TEST(TouchMouseFilter, RealMouseDroppedOnlyWhenItsOwnTouchWasConsumed) {
  TouchMouseFilter f;
  // Without touch emulation nothing of the mouse is dropped.
  EXPECT_EQ(f.Judge(false, A::LeftDown), V::Pass);
  EXPECT_EQ(f.Judge(false, A::Move, true), V::Pass);
  EXPECT_EQ(f.Judge(false, A::LeftUp), V::Pass);
  // A click turned into a consumed touch: the click itself is dropped, press and release.
  f.FrameHandled(true, true);
  EXPECT_EQ(f.Judge(false, A::LeftDown), V::Drop);
  f.FrameHandled(true, true);
  EXPECT_EQ(f.Judge(false, A::Move, true), V::Drop);
  f.FrameHandled(true, false);
  EXPECT_EQ(f.Judge(false, A::LeftUp), V::Drop);
  // Hover moves and other buttons have no touch twin.
  f.FrameHandled(true, true);
  EXPECT_EQ(f.Judge(false, A::Move, false), V::Pass);
  EXPECT_EQ(f.Judge(false, A::Other), V::Pass);
  // A touch frame from a real touch screen does not make the real mouse's events twins.
  f.FrameHandled(false, true);
  EXPECT_EQ(f.Judge(false, A::LeftDown), V::Pass);
  EXPECT_EQ(f.Judge(false, A::LeftUp), V::Pass);
}

}  // namespace
}  // namespace pb
