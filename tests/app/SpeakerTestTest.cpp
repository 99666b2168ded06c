// The speaker test in the running program, on the fake clock with silent players: its screen,
// the left, right and centre clips one second apart, what leaving and coming back do, and
// which sounds the sound-effects setting silences.
#include <gtest/gtest.h>

#include "HeadlessProgram.h"
#include "touchsound/TestPictures.h"
#include "touchsound/TouchSoundRender.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::PlayLog;
using testing::StartUp;

// Shows the speaker test over a screen of a colour it never shows; returns the time it was
// shown.
std::int64_t ShowSpeakerTest(HeadlessProgram& p) {
  p.form1.fond.EditPicture().Fill(TColor(0xFF00FF));
  p.state.CurrentTest = TestId(25, 6);
  p.form1.ShowTest();
  return p.now;
}

// Times of the plays relative to `from`.
PlayLog Since(const HeadlessProgram& p, std::int64_t from) {
  PlayLog out;
  for (auto [clip, at] : p.plays) out.emplace_back(clip, at - from);
  return out;
}

const PlayLog kSequence = {{"sleft", 1000}, {"sright", 2000}, {"scenter", 3000}};

TEST(SpeakerTest, LoudspeakersCentredOnBlackAsTheHeadlessRenderDrawsThem) {
  for (auto [w, h] : {std::pair{1366, 768}, {1920, 1080}, {901, 601}}) {
    HeadlessProgram p(StartUp{w, h});
    ASSERT_TRUE(p.Start());
    ShowSpeakerTest(p);
    EXPECT_EQ(p.bar.Label1.Caption(), "Speaker test");
    const Bitmap screen = p.ScreenWithoutBar();
    const Bitmap& spk = SpeakerPicture();
    const int left = (w - 570) / 2, top = (h - 130) / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= left && x < left + 570 && y >= top && y < top + 130;
        ASSERT_EQ(screen.GetPixel(x, y), inside ? spk.GetPixel(x - left, y - top) : clBlack)
            << w << "x" << h << " at " << x << "," << y;
      }
    EXPECT_TRUE(screen == RenderTouchSoundTest(6, w, h)) << w << "x" << h;
  }
}

TEST(SpeakerTest, LeftRightAndCentreOneSecondApartAfterTheTestShows) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  const std::int64_t shown = ShowSpeakerTest(p);
  p.Wait(3990);
  EXPECT_EQ(Since(p, shown), kSequence);
  EXPECT_TRUE(p.form1.TouchSound().Speaker().suna.Enabled());
  p.Wait(10);
  EXPECT_FALSE(p.form1.TouchSound().Speaker().suna.Enabled()) << "stops after four seconds";
  p.Wait(5000);
  EXPECT_EQ(p.plays.size(), 3u);
}

// Leaving does not stop the sequence: the clips still to come play on their ticks.
TEST(SpeakerTest, LeavingAfterOneAndAHalfSecondsStillPlaysRightAndCentre) {
  for (Key leave : {Key::Escape, Key::Left, Key::Up}) {
    HeadlessProgram p;
    ASSERT_TRUE(p.Start());
    const std::int64_t shown = ShowSpeakerTest(p);
    p.Wait(1500);
    p.Press(leave);
    EXPECT_FALSE(p.state.CurrentTest == TestId(25, 6)) << int(leave);
    p.Wait(3000);
    EXPECT_EQ(Since(p, shown), kSequence) << int(leave);
  }
}

// The second showing finds the timer running: its ticks stay where they were, and the next
// one plays the left clip again.
TEST(SpeakerTest, ShowingItAgainGoesBackToTheLeftClipOnTheRunningTicks) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  const std::int64_t shown = ShowSpeakerTest(p);
  p.Wait(600);
  p.Press(Key::Escape);
  ShowSpeakerTest(p);
  p.Wait(4000);
  EXPECT_EQ(Since(p, shown), kSequence) << "within the first second: heard once";

  p.plays.clear();
  const std::int64_t again = ShowSpeakerTest(p);
  p.Wait(1500);
  ShowSpeakerTest(p);
  p.Wait(4000);
  EXPECT_EQ(Since(p, again),
            (PlayLog{{"sleft", 1000}, {"sleft", 2000}, {"sright", 3000}, {"scenter", 4000}}));
}

TEST(SpeakerTest, PlaysWithSoundEffectsOffWhenClickAndConfirmationAreSilent) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.state.SoundEffects = 0;
  const std::int64_t shown = ShowSpeakerTest(p);
  p.form1.TouchSound().PlayConfirmation();
  p.form1.LbSpeedButton2Click();
  p.Wait(4000);
  EXPECT_EQ(Since(p, shown), kSequence);
  EXPECT_EQ(p.desktop.Clicks, 0);

  p.state.SoundEffects = 1;
  p.form1.TouchSound().PlayConfirmation();
  EXPECT_EQ(p.plays.back(), (std::pair<std::string, std::int64_t>{"ok", p.now}));
}

TEST(SpeakerTest, AClipThatCannotPlayIsSkippedAndTheRestFollow) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.sounds.sright.Failure = PlayResult::NoDevice;
  const std::int64_t shown = ShowSpeakerTest(p);
  p.Wait(5000);
  EXPECT_EQ(Since(p, shown), (PlayLog{{"sleft", 1000}, {"scenter", 3000}}));
}

}  // namespace
}  // namespace pb
