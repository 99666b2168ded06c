// One action counts once: the mouse twin of a consumed touch frame is dropped, the twin of an
// unconsumed one passes, and a press decides for its moves and its release.
#include <gtest/gtest.h>

#include "toolkit/input/TouchMouseFilter.h"

namespace pb {
namespace {

using A = MouseAction;

TEST(TouchMouseFilter, TwinsOfTouchesFollowWhetherTheFrameWasConsumed) {
  TouchMouseFilter f;
  // A tap on the touch surface: consumed, so the made-up mouse press and release vanish.
  f.FrameHandled(false, true);
  EXPECT_FALSE(f.Pass(true, A::Move));
  EXPECT_FALSE(f.Pass(true, A::LeftDown));
  f.FrameHandled(false,
                 false);  // lifted outside the surface: the release still belongs to the press
  EXPECT_FALSE(f.Pass(true, A::LeftUp));
  // A tap elsewhere: not consumed, the mouse events go on as pointer input.
  f.FrameHandled(false, false);
  EXPECT_TRUE(f.Pass(true, A::Move));
  EXPECT_TRUE(f.Pass(true, A::LeftDown));
  f.FrameHandled(false, true);  // slid onto the surface before lifting
  EXPECT_TRUE(f.Pass(true, A::Move));
  EXPECT_TRUE(f.Pass(true, A::LeftUp));
}

TEST(TouchMouseFilter, RealMouseDroppedOnlyWhenItsOwnTouchWasConsumed) {
  TouchMouseFilter f;
  // Without touch emulation nothing of the mouse is dropped.
  EXPECT_TRUE(f.Pass(false, A::LeftDown));
  EXPECT_TRUE(f.Pass(false, A::Move, true));
  EXPECT_TRUE(f.Pass(false, A::LeftUp));
  // A click turned into a consumed touch: the click itself is dropped, press and release.
  f.FrameHandled(true, true);
  EXPECT_FALSE(f.Pass(false, A::LeftDown));
  f.FrameHandled(true, true);
  EXPECT_FALSE(f.Pass(false, A::Move, true));
  f.FrameHandled(true, false);
  EXPECT_FALSE(f.Pass(false, A::LeftUp));
  // Hover moves and other buttons have no touch twin.
  f.FrameHandled(true, true);
  EXPECT_TRUE(f.Pass(false, A::Move, false));
  EXPECT_TRUE(f.Pass(false, A::Other));
  // A touch frame from a real touch screen does not make the real mouse's events twins.
  f.FrameHandled(false, true);
  EXPECT_TRUE(f.Pass(false, A::LeftDown));
  EXPECT_TRUE(f.Pass(false, A::LeftUp));
}

}  // namespace
}  // namespace pb
