// The toolkit's message box: text wrapped to the screen, the box centred and inside the screen
// at every size, its keys and pointer answers, and its modality over the forms beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/raster/Canvas.h"
#include "toolkit/text/TextWrap.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/EventRouter.h"
#include "toolkit/ui/MessageDialog.h"

namespace pb {
namespace {

// Ten units per character (a UTF-8 continuation byte adds nothing).
int TenPerChar(const std::string& s) {
  int n = 0;
  // The two bytes C3 A9 count once: the first masks to C0, the second to 80.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return 10 * n;
}

// Widths are in the units of TenPerChar. A line may fill the width exactly: "aaa bbb" is 7
// characters, 70 units, and fits in 70. A word too long for any line starts on a new one before it
// is cut, so "ab abcdefg" at 40 leaves "ab" alone although one more character would have fitted.
struct WrapCase {
  const char* Text;
  int Width;
  std::vector<std::string> Lines;
};

TEST(WrapText, BreaksAtSpacesKeepsLineBreaksAndCutsLongWordsBetweenCharacters) {
  // clang-format off
  const WrapCase cases[] = {
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 110, {"aaa bbb ccc"}},
      {"one\ntwo three", 1000, {"one", "two three"}},
      {"a  b", 1000, {"a b"}},
      {"abcdefghij", 30, {"abc", "def", "ghi", "j"}},
      {"ab abcdefg", 40, {"ab", "abcd", "efg"}},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 20,
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"abc", 5, {"a", "b", "c"}},  // narrower than a character: one a line, still ends
      {"", 100, {""}},
  };
  // clang-format on
  for (const WrapCase& c : cases)
    EXPECT_EQ(WrapText(c.Text, c.Width, TenPerChar), c.Lines) << c.Text << " in " << c.Width;
}

const std::string kLongError =
    "Your settings could not be saved to /home/someone/Documents/Tarnwell/Pixbrook/pix.dat "
    "(Permission denied). Pixbrook keeps working with the settings you have chosen, and this "
    "sentence goes on so that the message is far wider than any screen it may be shown on.";

// A canvas needs a bitmap to work on, but measuring draws nothing, so one pixel is enough.
int TextWidth(const TFont& font, const std::string& s) {
  Bitmap scratch(1, 1);
  Canvas c(scratch);
  c.Font = font;
  return c.TextWidth(s);
}

TEST(MessageDialog, FitsCentredOnEveryScreenWithEachLineInsideTheBox) {
  const Point screens[] = {{320, 240}, {640, 480}, {899, 600}, {1024, 768}, {3840, 2160}};
  for (Point s : screens) {
    MessageDialog box("Pixbrook", kLongError, DialogButtons::Ok, s.X, s.Y);
    SCOPED_TRACE(std::to_string(s.X) + "x" + std::to_string(s.Y));
    EXPECT_GE(box.Left(), 0);
    EXPECT_GE(box.Top(), 0);
    EXPECT_LE(box.Left() + box.Width(), s.X);
    EXPECT_LE(box.Top() + box.Height(), s.Y);
    // Integer division rounds down, so an odd remainder leaves the extra pixel on the right: a box
    // 500 wide on the 899 screen would start at 199.
    EXPECT_EQ(box.Left(), (s.X - box.Width()) / 2);
    EXPECT_EQ(box.Top(), (s.Y - box.Height()) / 2);
    EXPECT_GT(box.Lines().size(), 1u);
    // The lines are measured in the first button's font, so this check relies on the box using
    // that font for its text as well.
    const TFont& font = box.Buttons().front()->Font();
    // Two columns are taken off for the border, one on each side.
    for (const std::string& line : box.Lines()) EXPECT_LE(TextWidth(font, line), box.Width() - 2);
    EXPECT_LE(box.Buttons().front()->ScreenRect().Bottom, box.Top() + box.Height());
  }
}

TEST(MessageDialog, TextTallerThanTheScreenEndsInAnEllipsis) {
  std::string text;
  // Sixty lines in 240 rows would leave 4 rows for each, so the text has to be cut.
  for (int i = 0; i < 60; ++i) text += "Line " + std::to_string(i) + "\n";
  MessageDialog box("Pixbrook", text, DialogButtons::Ok, 320, 240);
  EXPECT_LE(box.Height(), 240);
  EXPECT_LT(box.Lines().size(), 60u);
  // The last line must have at least three characters; with fewer the subtraction wraps round and
  // substr throws.
  EXPECT_EQ(box.Lines().back().substr(box.Lines().back().size() - 3), "...");
}

// The keys are pressed in the order listed. None as the expected result means that no key in the
// row answers the box. A row needs at least one key, because the failure message prints the first.
struct KeyCase {
  DialogButtons Buttons;
  std::vector<Key> Keys;
  DialogResult Expected;
};

TEST(MessageDialog, KeysAnswerWithTheFocusedButtonOrCancel) {
  using B = DialogButtons;
  using R = DialogResult;
  // clang-format off
  const KeyCase cases[] = {
      {B::YesNo, {Key::Enter}, R::Yes},
      {B::YesNo, {Key::Space}, R::Yes},
      {B::YesNo, {Key::Escape}, R::No},
      {B::YesNo, {Key::Right, Key::Enter}, R::No},
      {B::YesNo, {Key::Right, Key::Right, Key::Enter}, R::Yes},  // focus wraps round
      {B::YesNo, {Key::Left, Key::Enter}, R::No},
      {B::YesNo, {Key::Tab, Key::Enter}, R::No},
      {B::YesNo, {Key::A, Key::Down}, R::None},
      {B::Ok, {Key::Enter}, R::Ok},
      {B::Ok, {Key::Escape}, R::Ok},
  };
  // clang-format on
  for (const KeyCase& c : cases) {
    // Every row gets a new box, so focus starts on the first button and no earlier answer is left
    // over.
    MessageDialog box("Pixbrook", "Continue?", c.Buttons, 1024, 768);
    // Keys go straight to the box here, without a router; routing to a modal box is tested further
    // down.
    for (Key k : c.Keys) box.OnKeyDown(KeyEvent{k});
    EXPECT_EQ(box.Result(), c.Expected) << int(c.Keys.front()) << " ...";
  }
}

TEST(MessageDialog, TheFirstAnswerStands) {
  MessageDialog box("Pixbrook", "Continue?", DialogButtons::YesNo, 1024, 768);
  box.OnKeyDown(KeyEvent{Key::Enter});
  // Escape alone would answer No on this box, so a Yes afterwards shows that the second key was
  // ignored.
  box.OnKeyDown(KeyEvent{Key::Escape});
  EXPECT_EQ(box.Result(), DialogResult::Yes);
}

// A main form beneath with a handler on its keys and its pointer, and the box as modal form.
struct ModalScreen {
  Form main;
  MessageDialog box{"Pixbrook", "Continue?", DialogButtons::YesNo, 1024, 768};
  EventRouter router;
  int mainKeys = 0, mainClicks = 0;
  ModalScreen() {
    // Main covers the whole screen the box was centred on, so any point outside the box lies on
    // main.
    main.SetBounds(0, 0, 1024, 768);
    main.OnKeyDown = [this](const KeyEvent&) { ++mainKeys; };
    main.OnClick = [this] { ++mainClicks; };
    router.AddForm(main);
    router.AddForm(box);
    // Being on top is not enough: clicks beside the box would still reach main. Making it modal is
    // what holds them back.
    router.SetModal(&box);
  }
  void Click(Point p) {
    router.MouseDown(p.X, p.Y, {});
    router.MouseUp(p.X, p.Y, {});
  }
  // The router takes screen coordinates, so the middle is worked out from the screen rectangle and
  // not from the button's position within the box.
  Point Centre(const Control& c) {
    Rect r = c.ScreenRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

TEST(MessageDialog, IsModalOverTheFormsBeneathAndAnswersClicks) {
  ModalScreen s;
  s.Click({5, 5});  // outside the box, on the main form
  s.router.KeyDown(KeyEvent{Key::Right});
  EXPECT_EQ(s.mainClicks, 0);
  EXPECT_EQ(s.mainKeys, 0);
  // The key that main did not receive reached the box and moved its focus to the second button.
  EXPECT_EQ(s.box.FocusedIndex(), 1);
  // Focus is on No at this point, so the answer Yes proves that a click counts for the button
  // under the pointer and not for the focused one.
  s.Click(s.Centre(*s.box.Buttons()[0]));
  EXPECT_EQ(s.box.Result(), DialogResult::Yes);

  s.router.RemoveForm(s.box);  // closing the box ends its modality
  // The same point was ignored before. The box object still exists, so it is its removal from the
  // router that lets main receive input again.
  s.Click({5, 5});
  s.router.KeyDown(KeyEvent{Key::Enter});
  EXPECT_EQ(s.mainClicks, 1);
  EXPECT_EQ(s.mainKeys, 1);
}

TEST(MessageDialog, DrawsBorderTitleTextAndTheFocusFrame) {
  MessageDialog box("Pixbrook", "Minimum color quality is 24 bits per pixel!", DialogButtons::YesNo,
                    1024, 768);
  Bitmap pixels = ComposeForm(box);
  EXPECT_EQ(pixels.GetPixel(0, 0), PushButton::kBorder);
  EXPECT_EQ(pixels.GetPixel(box.Width() - 1, box.Height() - 1), PushButton::kBorder);
  // Button corners in the box's own coordinates.
  auto corner = [&box](int i) {
    // The composed bitmap starts at the box's own corner, so the box's screen position is
    // subtracted. The extra 1 steps one pixel inside the button's edge, where a focused button
    // shows its frame and an unfocused one its plain face.
    Rect r = box.Buttons()[std::size_t(i)]->ScreenRect();
    return Point{r.Left - box.Left() + 1, r.Top - box.Top() + 1};
  };
  Point yes = corner(0), no = corner(1);
  EXPECT_EQ(pixels.GetPixel(yes.X, yes.Y), PushButton::kFrame);
  EXPECT_EQ(pixels.GetPixel(no.X, no.Y), PushButton::kFace);
  // The text line between the title strip and the buttons holds lit glyph pixels.
  int lit = 0;
  // Only exact matches of the text colour count, and the border columns are skipped. The rows run
  // from the top of the box to the buttons, so the title strip is scanned as well.
  for (int y = 0; y < yes.Y; ++y)
    for (int x = 1; x < box.Width() - 1; ++x) lit += pixels.GetPixel(x, y) == MessageDialog::kText;
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace pb
