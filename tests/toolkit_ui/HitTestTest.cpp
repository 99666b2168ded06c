// Hit tests from the topmost control down, with hidden, disabled and pass-through controls.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {
namespace {

// A 200 x 100 form-like panel: a full-size image, a panel over its right half holding a
// round button, and a hidden, a disabled and a pass-through image over the left part.
struct Tree {
  Panel root;
  Image back{&root};
  Panel right{&root};
  RoundButton button{&right};
  Image hidden{&root}, disabled{&root}, passThrough{&root};

  Tree() {
    root.SetBounds(0, 0, 200, 100);
    back.SetBounds(0, 0, 200, 100);
    right.SetBounds(100, 0, 100, 100);
    button.SetBounds(10, 10, 44, 44);
    hidden.SetBounds(0, 0, 20, 20);
    hidden.Hide();
    disabled.SetBounds(20, 0, 20, 20);
    disabled.SetEnabled(false);
    passThrough.SetBounds(40, 0, 20, 20);
    passThrough.SetIgnoresMouse(true);
  }
  std::string At(int x, int y) {
    const Control* c = root.ControlAt(x, y);
    if (!c) return "none";
    if (c == &root) return "root";
    if (c == &back) return "back";
    if (c == &right) return "right";
    if (c == &button) return "button";
    return "other";
  }
};

TEST(HitTest, TopmostShowingEnabledControlTakesThePoint) {
  struct Case {
    int x, y;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, "back"},      // under a hidden image
      {25, 5, "back"},     // under a disabled image
      {45, 5, "back"},     // under an image that ignores the mouse
      {99, 50, "back"},    // the panel's left edge is column 100
      {100, 50, "right"},
      {199, 99, "right"},  // last pixel of the panel
      {200, 50, "none"},   // right and bottom edges are outside
      {50, 100, "none"},
      {-1, 0, "none"},
      {132, 32, "button"}, // centre of the disc
      {110, 32, "button"}, // leftmost column of the disc
      {110, 10, "right"},  // the button's corner lies outside its disc
      {153, 53, "right"},
  };
  // clang-format on
  Tree t;
  for (const auto& c : cases) EXPECT_EQ(t.At(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HitTest, ChildrenOutsideTheirParentAreNotHit) {
  Tree t;
  t.button.SetPosition(90, 10);  // mostly beyond the panel's right edge at 200
  EXPECT_EQ(t.At(195, 32), "button");
  EXPECT_EQ(t.root.ControlAt(205, 32), nullptr);
}

TEST(HitTest, HiddenOrDisabledParentsHideTheirChildren) {
  Tree t;
  t.right.SetEnabled(false);
  EXPECT_EQ(t.At(132, 32), "back");
  t.right.SetEnabled(true);
  t.right.Hide();
  EXPECT_EQ(t.At(132, 32), "back");
}

TEST(HitTest, PassThroughParentStillLetsItsChildrenTakeThePoint) {
  Tree t;
  t.right.SetIgnoresMouse(true);
  EXPECT_EQ(t.At(132, 32), "button");
  EXPECT_EQ(t.At(180, 80), "back");
}

}  // namespace
}  // namespace pb
