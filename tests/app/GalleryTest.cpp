// The gallery: thumbnails, page turning, the hover frame, the tool-bar buttons and the panels.
#include <gtest/gtest.h>

#include "HeadlessProgram.h"
#include "patterns/Patterns.h"
#include "patterns/Tiles.h"
#include "presentation/Thumbnails.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::ReadBytes;

// Drives the gallery the way a user would and checks what it then shows, remembers and asks of the
// system. Each test builds its own HeadlessProgram with a temporary home, so settings and counters
// don't pass from one test to the next. Start must succeed before any input, because only then do
// the forms join the event router that delivers keys and pointer events. After that a test
// presses, clicks or lets the fake clock run, and reads the outcome from the controls, from
// ProgramState, or from the recording desktop, which logs sounds, boxes and opened addresses.
TEST(Gallery, ThumbnailClickShowsItsTestAndKeepsThePage) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::Down);
  p.Press(Key::Down);
  p.Press(Key::Down);
  ASSERT_EQ(p.state.CurrentPage, 3);
  // Page 0 begins at family 2 and has four rows, so counting on, row 2 of page 3 is family 2 + 3 *
  // 4 + 2 = 16.
  p.Click(p.form1.Panel7.Thumbnail(2, 4));
  EXPECT_EQ(p.state.CurrentTest.Family(), 16);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 4);
  EXPECT_EQ(p.state.CurrentPage, 3);
  EXPECT_TRUE(p.form1.fond.Visible());
  EXPECT_FALSE(p.form1.Panel7.Visible());
  EXPECT_FALSE(p.form1.Panel6.Visible());
  EXPECT_EQ(p.bar.Label1.Caption(), "16 dark levels: Red");
  EXPECT_EQ(p.desktop.Clicks, 3) << "page turns click, a thumbnail does not";
}

TEST(Gallery, ThumbnailsSitOnTheirGridAndTilesHoldTheirPatternExactly) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  // Tiles are 110 pixels square on a pitch of 130, which leaves 20 between them. Thumbnail (1, 3),
  // for example, lies at 410, 150 to 520, 260 within its panel.
  for (int row = 0; row < 4; ++row)
    for (int v = 0; v < 7; ++v)
      EXPECT_EQ(p.form1.Panel2.Thumbnail(row, v).BoundsRect(),
                (Rect{20 + 130 * v, 20 + 130 * row, 130 + 130 * v, 130 + 130 * row}));
  Bitmap screen = p.ScreenWithoutBar();
  // Image22 and the moiré tiles of page 0, pixel for pixel on the screen.
  for (auto [family, variant] : {std::pair{2, 0}, {3, 3}, {4, 5}, {5, 6}}) {
    // The rows of page 0 hold families 2 to 5, hence family - 2 for the row. ScreenRect is needed
    // here, since BoundsRect counts from the panel and the picture compared is of the whole
    // screen.
    Rect r = p.form1.Panel2.Thumbnail(family - 2, variant).ScreenRect();
    const Bitmap* tile = TileOfTest(family, variant);
    ASSERT_NE(tile, nullptr);
    Bitmap shown(110, 110);
    // Source and target are both 110 by 110, so nothing is scaled and the comparison below can
    // demand equality.
    Canvas(shown).CopyRect(shown.Bounds(), screen, r);
    EXPECT_TRUE(shown == *tile) << family << "," << variant;
  }
}

TEST(Gallery, StartUpMakesPageZeroAndTheRestFollowInTheBackground) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  EXPECT_TRUE(p.form1.Panel2.HasThumbnails());
  EXPECT_FALSE(p.form1.Panel4.HasThumbnails());
  // Start switches the background preparation off to keep the other tests quick; both the flag and
  // the timer have to be set again for it to run here.
  p.form1.Preparation.InGallery = true;
  p.form1.Preparer.SetEnabled(true);
  p.Wait(200);
  p.Press(Key::Right);  // a test pauses the preparation
  EXPECT_FALSE(p.form1.Preparer.Enabled());
  p.Press(Key::Escape);
  EXPECT_TRUE(p.form1.Preparer.Enabled());
  // The fake clock moves only inside Wait, so these 2000 ms are all the time the remaining pages
  // get after the pause.
  p.Wait(10 * 200);
  for (int page = 0; page < 6; ++page) EXPECT_TRUE(p.form1.Page(page).HasThumbnails()) << page;
  EXPECT_FALSE(p.form1.Preparer.Enabled());
  EXPECT_TRUE(p.form1.fond.Picture().Empty()) << "nothing of the preparation stays on fond";
  // Leaving a test restarted the timer earlier, while pages were still unmade. With all six made,
  // the same round trip must leave it off.
  p.Press(Key::Right);
  p.Press(Key::Escape);
  EXPECT_FALSE(p.form1.Preparer.Enabled()) << "done once";
}

TEST(Gallery, PageButtonsTurnWithinZeroToFiveAndAlwaysClick) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  ToolBar& bar = p.form1.Panel6;
  // Already on page 0, the button for the previous page has nowhere to go, yet its click still
  // sounds.
  p.Click(bar.LbSpeedButton4);
  EXPECT_EQ(p.state.CurrentPage, 0);
  EXPECT_EQ(p.desktop.Clicks, 1);
  // Seven presses from page 0 make five turns and two attempts past the end. All seven sound,
  // which with the one before gives 8.
  for (int i = 0; i < 7; ++i) p.Click(bar.LbSpeedButton2);
  EXPECT_EQ(p.state.CurrentPage, 5);
  EXPECT_EQ(p.desktop.Clicks, 8);
  for (int page = 0; page < 6; ++page) EXPECT_EQ(p.form1.Page(page).Visible(), page == 5);
  p.Click(bar.LbSpeedButton4);
  EXPECT_EQ(p.state.CurrentPage, 4);
  EXPECT_TRUE(p.form1.Panel8.Visible());
  EXPECT_FALSE(p.form1.Panel9.Visible());
}

TEST(Gallery, HoverFrameFollowsThePointerAndResetsOnPageTurn) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  // Panel4 is page 1, so it is hidden until the click below turns to it.
  GalleryPage& page = p.form1.Panel4;
  p.Click(p.form1.Panel6.LbSpeedButton2);
  Rect t = page.Thumbnail(1, 2).ScreenRect();
  p.Move(t.Left + 5, t.Top + 5);
  EXPECT_TRUE(page.Frame.Visible());
  // The frame reaches 3 pixels beyond the thumbnail on each side: thumbnail (1, 2) is at 280, 150
  // to 390, 260. By the same rule the frame of (1, 3) starts at 410 - 3 = 407.
  EXPECT_EQ(page.Frame.BoundsRect(), (Rect{277, 147, 393, 263}));
  // An unchanged revision shows that the page was not even redrawn, which comparing the frame's
  // position could not tell.
  std::uint64_t revision = page.Revision();
  p.Move(t.Left + 50, t.Top + 60);
  EXPECT_EQ(page.Revision(), revision) << "moving within one thumbnail changes nothing";
  Rect next = page.Thumbnail(1, 3).ScreenRect();
  p.Move(next.Left + 1, next.Top + 1);
  EXPECT_EQ(page.Frame.Left(), 407);
  p.Move(5, 5);  // off the thumbnails: the frame stays
  EXPECT_TRUE(page.Frame.Visible());
  // Turns to page 2 and back. The pointer ends on the tool bar, so no thumbnail lies under it when
  // the page returns.
  p.Click(p.form1.Panel6.LbSpeedButton2);
  p.Click(p.form1.Panel6.LbSpeedButton4);
  EXPECT_FALSE(page.Frame.Visible()) << "hidden until the pointer touches a thumbnail";
  // This is the thumbnail framed before the turn. If the page still took it for the current one,
  // the move would count as no change and the frame would stay hidden.
  p.Move(next.Left + 1, next.Top + 1);
  EXPECT_TRUE(page.Frame.Visible()) << "shown again even over the thumbnail it marked";
  EXPECT_EQ(page.Frame.Left(), 407);
}

TEST(Gallery, ToolBarButtonsAndTheirClickSounds) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Click(p.form1.Panel6.LbSpeedButton8);
  EXPECT_EQ(p.state.CurrentTest.Family(), 1);
  EXPECT_TRUE(p.form1.fond.Visible());
  EXPECT_EQ(p.desktop.Clicks, 0) << "the main-test-picture button is silent";
  p.Press(Key::Escape);
  p.Click(p.form1.Panel6.LbSpeedButton5);
  ASSERT_EQ(p.desktop.Urls.size(), 1u);
  EXPECT_TRUE(p.desktop.Urls[0].starts_with("file://") || p.desktop.Urls[0].starts_with("http"));
  EXPECT_EQ(p.desktop.Clicks, 1);
  p.state.SoundEffects = 0;
  p.Click(p.form1.Panel6.LbSpeedButton2);
  EXPECT_EQ(p.desktop.Clicks, 1) << "sound effects off";
}

TEST(Gallery, HelpWithoutABrowserSaysWhereTheGuideIs) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  // Makes OpenUrl fail and hand back a reason; the box must pass that reason on along with the
  // guide's place.
  p.desktop.OpenerWorks = false;
  p.Click(p.form1.Panel6.LbSpeedButton5);
  ASSERT_EQ(p.desktop.Boxes.size(), 1u);
  EXPECT_NE(p.desktop.Boxes[0].find("xdg-open cannot be started"), std::string::npos)
      << p.desktop.Boxes[0];
  EXPECT_NE(p.desktop.Boxes[0].find("docs/guide.html"), std::string::npos) << p.desktop.Boxes[0];
}

TEST(Gallery, InformationPanelOpensCentredAndClosesToTheSamePage) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Click(p.form1.Panel6.LbSpeedButton2);
  p.Click(p.form1.Panel6.LbSpeedButton1);
  EXPECT_TRUE(p.form1.Panel3.Visible());
  // Centred on 1920 x 1080 with a size of 405 by 600: (1920 - 405) / 2 rounds down to 757, and
  // (1080 - 600) / 2 is 240.
  EXPECT_EQ(p.form1.Panel3.BoundsRect(), (Rect{757, 240, 1162, 840}));
  EXPECT_FALSE(p.form1.Panel6.Visible());
  EXPECT_FALSE(p.form1.Panel4.Visible());
  EXPECT_EQ(p.form1.Panel3.Caption(18).Caption(), "Power management");
  p.Click(p.form1.Panel3.LbSpeedButton7);
  EXPECT_FALSE(p.form1.Panel3.Visible());
  EXPECT_TRUE(p.form1.Panel6.Visible());
  EXPECT_TRUE(p.form1.Panel4.Visible());
  // The page turn, opening the panel and closing it make one click each.
  EXPECT_EQ(p.desktop.Clicks, 3);
}

TEST(Gallery, SettingsSavedOnClosingThePanelOnlyWithTheirToggles) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::S);
  ASSERT_TRUE(p.form1.Panel1.Visible());
  SettingsPanel& panel = p.form1.Panel1;
  // Switches 0 and 2 are flipped twice and end as they began; only switch 3 changes, so only the
  // last byte of the file may differ after closing.
  p.Click(panel.Toggles[0]);
  p.Click(panel.Toggles[0]);
  p.Click(panel.Toggles[2]);
  p.Click(panel.Toggles[2], MouseButton::Right);  // any button toggles
  p.Click(panel.Toggles[3]);
  EXPECT_TRUE(panel.Toggles[3].Picture() == panel.eoff.Picture());
  EXPECT_TRUE(panel.Toggles[0].Picture() == panel.eon.Picture());
  EXPECT_EQ(ReadBytes(p.SettingsFile()), (std::vector<unsigned char>{1, 0, 1, 1}))
      << "nothing written yet";
  p.Click(panel.LbSpeedButton9);
  EXPECT_EQ(ReadBytes(p.SettingsFile()), (std::vector<unsigned char>{1, 0, 1, 0}));
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(p.form1.Panel2.Visible());
}

TEST(Gallery, ClosingSettingsWithLoopAllPagesStartsTheSlideShow) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::S);
  p.Click(p.form1.Panel1.Toggles[1]);
  p.Click(p.form1.Panel1.LbSpeedButton9);
  EXPECT_TRUE(p.form1.bucla.Enabled());
  EXPECT_TRUE(p.form1.Panel2.Visible());
  // Closing the panel only arms the timer and leaves the gallery in view; the first test appears
  // once this wait has passed.
  p.Wait(3000);
  EXPECT_EQ(p.bar.Label1.Caption(), "Solid color: Gray 50%");
  p.Press(Key::Right);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 0) << "arrow keys do nothing during the slide show";
  p.Press(Key::Escape);
  EXPECT_FALSE(p.form1.bucla.Enabled());
  EXPECT_FALSE(p.form1.fond.Visible());
}

TEST(Gallery, ExitSavesButTheWindowManagersCloseDoesNot) {
  for (bool viaExitKey : {true, false}) {
    HeadlessProgram p;
    ASSERT_TRUE(p.Start());
    p.Press(Key::S);
    // The switch is flipped but the panel stays open, so the write made on closing it cannot
    // account for a changed file.
    p.Click(p.form1.Panel1.Toggles[0]);
    if (viaExitKey)
      p.Press(Key::X);
    else
      p.router.CloseRequest();
    EXPECT_EQ(p.desktop.Terminated, viaExitKey);
    // Byte 0 belongs to the flipped switch: 0 if the change was saved, 1 if the file was left
    // alone.
    EXPECT_EQ(
        ReadBytes(p.SettingsFile()),
        (std::vector<unsigned char>{static_cast<unsigned char>(viaExitKey ? 0 : 1), 0, 1, 1}));
  }
}

TEST(Gallery, WithTheSettingsPanelOpenOnlyHelpAndExitKeysAct) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::S);
  // Outside the panel several of these act: Down turns the page and D1 opens a test. The checks
  // below would notice either.
  for (Key k : {Key::Escape, Key::Right, Key::D1, Key::I, Key::D0, Key::Down}) p.Press(k);
  EXPECT_TRUE(p.form1.Panel1.Visible());
  EXPECT_FALSE(p.form1.fond.Visible());
  EXPECT_EQ(p.state.CurrentPage, 0);
  p.Press(Key::H);
  EXPECT_EQ(p.desktop.Urls.size(), 1u);
}

// ? and F1 chart the current screen's keys over it; the next key only closes the chart, and
// the guide stays on H.
TEST(Gallery, KeyChartOfEachScreenClosesOnAnyKey) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  // Kept to show later that closing the chart restores the screen exactly.
  const Bitmap gallery = p.ScreenWithoutBar();
  p.Press(Key::F1);
  ASSERT_TRUE(p.form1.keyChart.Visible());
  EXPECT_EQ(p.form1.keyChart.Rows().front().Keys, "Click a picture");
  // The chart names the keys of every feature that acts on that screen.
  auto charted = [&](const std::string& keys) {
    for (const auto& row : p.form1.keyChart.Rows())
      if (row.Keys == keys) return true;
    return false;
  };
  for (const char* keys : {"M", "C", "R", "? or F1"}) EXPECT_TRUE(charted(keys)) << keys;
  const Rect r = p.form1.keyChart.BoundsRect();
  EXPECT_EQ(r.Left, (1920 - r.Width()) / 2);
  EXPECT_EQ(r.Top, (1080 - r.Height()) / 2);
  p.Press(Key::Down);  // closes the chart only
  EXPECT_FALSE(p.form1.keyChart.Visible());
  EXPECT_EQ(p.state.CurrentPage, 0);
  EXPECT_TRUE(p.ScreenWithoutBar() == gallery);

  p.Press(Key::D1);
  p.Press(Key::Question);
  EXPECT_EQ(p.form1.keyChart.Rows().front().Keys, "Right / Left, right / left quarter");
  for (const char* keys : {"L", "P / U", "V", "R"}) EXPECT_TRUE(charted(keys)) << keys;
  p.Press(Key::Escape);
  EXPECT_TRUE(p.form1.fond.Visible()) << "Escape closed the chart, not the test";
  // The first Escape was used up by the chart; this one leaves the test, so that S acts in the
  // gallery.
  p.Press(Key::Escape);
  p.Press(Key::S);
  p.Press(Key::F1);
  EXPECT_EQ(p.form1.keyChart.Rows().front().Keys, "Click a switch");
  p.Press(Key::H);
  EXPECT_TRUE(p.desktop.Urls.empty()) << "H closed the chart";
  p.Press(Key::H);
  EXPECT_EQ(p.desktop.Urls.size(), 1u);
}

// At scale 2 (192 DPI on a 3840 x 2160 monitor) the gallery fills the same share of the screen
// as at scale 1 on 1920 x 1080: every measure doubled, the tiles shown by whole pixels (each
// tile pixel a 2 x 2 block), the text in fonts of twice the size, the buttons where the
// pointer finds them.
TEST(Gallery, AtScaleTwoTheGalleryIsLaidOutTwiceAsLarge) {
  HeadlessProgram p({3840, 2160, 32, 192, true});
  ASSERT_TRUE(p.Start());
  EXPECT_TRUE(p.desktop.Boxes.empty()) << "no DPI question at a whole scale";
  // Tool bar and page are centred as one block: 120 + 1080 = 1200 high, so the bar starts at (2160
  // - 1200) / 2 = 480 and the page follows at 600.
  EXPECT_EQ(p.form1.Panel2.BoundsRect(), (Rect{990, 600, 2850, 1680}));
  EXPECT_EQ(p.form1.Panel6.BoundsRect(), (Rect{990, 480, 2850, 600}));
  EXPECT_EQ(p.form1.Panel2.Thumbnail(1, 3).BoundsRect(), (Rect{820, 300, 1040, 520}));
  EXPECT_EQ(p.form1.Panel6.Label41.Font().Size, 32);
  Bitmap screen = p.ScreenWithoutBar();
  for (auto [family, variant] : {std::pair{2, 0}, {3, 3}}) {
    Rect r = p.form1.Panel2.Thumbnail(family - 2, variant).ScreenRect();
    const Bitmap* tile = TileOfTest(family, variant);
    ASSERT_NE(tile, nullptr);
    bool same = true;
    // Halving with integer division maps screen pixels 0 and 1 to tile pixel 0, and 218 and 219 to
    // 109. Both loops stop at the first difference.
    for (int y = 0; y < 220 && same; ++y)
      for (int x = 0; x < 220 && same; ++x)
        same = screen.GetPixel(r.Left + x, r.Top + y) == tile->GetPixel(x / 2, y / 2);
    EXPECT_TRUE(same) << family << "," << variant;
  }
  Rect t = p.form1.Panel2.Thumbnail(1, 2).ScreenRect();
  p.Move(t.Left + 10, t.Top + 10);
  EXPECT_EQ(p.form1.Panel2.Frame.ScreenRect(),
            (Rect{t.Left - 6, t.Top - 6, t.Right + 6, t.Bottom + 6}));
  p.Click(p.form1.Panel6.LbSpeedButton6);
  EXPECT_TRUE(p.form1.Panel1.Visible());
  EXPECT_EQ(p.form1.Panel1.Width(), 2 * 540);
  p.Click(p.form1.Panel1.LbSpeedButton9);
  EXPECT_FALSE(p.form1.Panel1.Visible());
  // Half of the doubled tile size of 220 is 110, so this clicks the middle of thumbnail (1, 2),
  // which is family 3, variant 2.
  p.Click(t.Left + 110, t.Top + 110);
  EXPECT_TRUE(p.form1.fond.Visible());
  EXPECT_EQ(p.state.CurrentTest.Family(), 3);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 2);
}

}  // namespace
}  // namespace pb
