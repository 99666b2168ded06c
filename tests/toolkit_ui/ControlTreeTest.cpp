// The control tree: z-order, parents, screen positions, visibility and revision stamps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"

namespace pb {
namespace {

// Builds small trees of Panel and Image objects and checks what the tree reports after each
// change. Parents are passed to the constructors, and every test makes its own controls, so tests
// share no state. Order lists a parent's children from the bottom of the z-order to the top as
// const pointers, ready to compare with a literal list. Revision stamps are only compared for
// being equal or different, so their numeric values are free to change.
std::vector<const Control*> Order(const Control& parent) {
  return {parent.Children().begin(), parent.Children().end()};
}

TEST(ControlTree, CreationOrderIsZOrderAndCanBeChanged) {
  Panel root;
  Image a(&root), b(&root), c(&root);
  EXPECT_EQ(Order(root), (std::vector<const Control*>{&a, &b, &c}));
  a.BringToFront();
  EXPECT_EQ(Order(root), (std::vector<const Control*>{&b, &c, &a}));
  a.SendToBack();
  EXPECT_EQ(Order(root), (std::vector<const Control*>{&a, &b, &c}));
  Panel other;
  b.SetParent(&other);
  EXPECT_EQ(Order(root), (std::vector<const Control*>{&a, &c}));
  EXPECT_EQ(b.Parent(), &other);
}

TEST(ControlTree, DestroyedControlsLeaveTheTree) {
  Panel root;
  auto child = std::make_unique<Image>(&root);
  // The grandchild outlives its parent here. Destroying child must clear this control's parent
  // pointer, or it would dangle until the end of the test.
  Image grandchild(child.get());
  child.reset();
  EXPECT_TRUE(root.Children().empty());
  EXPECT_EQ(grandchild.Parent(), nullptr);
}

TEST(ControlTree, ScreenRectAddsEveryParentsPosition) {
  Panel root, mid(&root);
  Image leaf(&mid);
  root.SetBounds(5, 7, 500, 500);
  mid.SetBounds(100, 50, 200, 200);
  leaf.SetBounds(3, 4, 10, 20);
  // Left is 5 + 100 + 3 = 108 and top is 7 + 50 + 4 = 61; the size 10 x 20 then gives the
  // exclusive edges 118 and 81.
  EXPECT_EQ(leaf.ScreenRect(), (Rect{108, 61, 118, 81}));
}

TEST(ControlTree, ShowingNeedsEveryAncestorVisible) {
  Panel root, mid(&root);
  Image leaf(&mid);
  EXPECT_TRUE(leaf.Showing());
  mid.Hide();
  EXPECT_TRUE(leaf.Visible());
  EXPECT_FALSE(leaf.Showing());
}

// Which revisions an action changes: the control's own (its pixels) and its parent's.
struct RevisionCase {
  const char* name;
  void (*act)(Image&);
  bool own, parent;
};

TEST(ControlTree, RevisionsFollowWhatChangesOnScreen) {
  // clang-format off
  const RevisionCase cases[] = {
      {"move", [](Image& i) { i.SetPosition(30, 40); }, false, true},
      {"same place", [](Image& i) { i.SetPosition(10, 10); }, false, false},
      {"resize", [](Image& i) { i.SetSize(11, 10); }, true, true},
      {"hide", [](Image& i) { i.Hide(); }, false, true},
      {"show shown", [](Image& i) { i.Show(); }, false, false},
      {"edit picture", [](Image& i) { i.EditPicture().SetPixel(0, 0, clBlack); }, true, true},
      {"new picture", [](Image& i) { i.SetPicture(Bitmap(3, 3)); }, true, true},
      {"cleared picture", [](Image& i) { i.ClearPicture(); }, true, true},
      {"to front", [](Image& i) { i.SendToBack(); i.BringToFront(); }, false, true},
      {"stretch", [](Image& i) { i.SetStretch(true); }, true, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    Panel parent;
    // The second image gives "to front" a sibling to pass; with one child the order could not
    // change.
    Image image(&parent), above(&parent);
    // These bounds make "same place" a true no-op and "resize" a change of one column. They are
    // set before the stamps are read, so setup does not count.
    image.SetBounds(10, 10, 10, 10);
    auto own = image.Revision(), up = parent.Revision();
    c.act(image);
    EXPECT_EQ(image.Revision() != own, c.own) << c.name;
    EXPECT_EQ(parent.Revision() != up, c.parent) << c.name;
  }
}

TEST(ControlTree, HiddenControlsMoveWithoutChangingTheParent) {
  Panel parent;
  Image image(&parent);
  // Hiding changes the parent's stamp itself, so it comes before the stamp is read.
  image.Hide();
  auto up = parent.Revision();
  image.SetPosition(50, 50);
  image.BringToFront();
  EXPECT_EQ(parent.Revision(), up);
}

TEST(ControlTree, RevisionStampsNeverRepeatAcrossControls) {
  Image a, b;
  // A separate counter in each control would fail here, since two new images would start out
  // equal.
  EXPECT_NE(a.Revision(), b.Revision());
  auto before = b.Revision();
  a.Invalidate();
  EXPECT_NE(a.Revision(), before);
}

}  // namespace
}  // namespace pb
