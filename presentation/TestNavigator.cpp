// The stepping operations, slide show, key table and pointer navigation of the test screen.
#include "presentation/TestNavigator.h"

#include <optional>

namespace pb {

// Turns keys, clicks, arrows and timer ticks into a new current test or gallery page, stores it in
// the shared state and then has the test or gallery shown. Input ends up in the same four stepping
// methods; stepping past either end returns to the gallery's first or last page. While FondVisible
// is false, the family steps turn gallery pages instead.
void TestNavigator::NextFamily() {
  if (!w_.FondVisible()) return w_.NextPage();
  std::optional<TestId> next = s_.CurrentTest.NextFamily();
  if (!next) return BackToGalleryPage(TestId::kPages - 1);
  Show(*next);
}

void TestNavigator::PreviousFamily() {
  if (!w_.FondVisible()) return w_.PreviousPage();
  std::optional<TestId> previous = s_.CurrentTest.PreviousFamily();
  if (!previous) return BackToGalleryPage(0);
  Show(*previous);
}

void TestNavigator::NextVariant() {
  // A step within the family leaves CurrentPage alone; Show updates it when the family changes.
  if (std::optional<TestId> next = s_.CurrentTest.NextVariant()) {
    s_.CurrentTest = *next;
    return w_.ShowTest();
  }
  if (s_.CurrentTest.IsLastFamily()) return BackToGalleryPage(TestId::kPages - 1);
  // Set before NextFamily, which steps from CurrentTest. Going backwards, PreviousVariant sets the
  // last variant instead.
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  NextFamily();
}

void TestNavigator::PreviousVariant() {
  if (std::optional<TestId> previous = s_.CurrentTest.PreviousVariant()) {
    s_.CurrentTest = *previous;
    return w_.ShowTest();
  }
  if (s_.CurrentTest.IsFirstFamily()) return BackToGalleryPage(0);
  s_.CurrentTest = s_.CurrentTest.WithVariant(TestId::kLastVariant);
  PreviousFamily();
}

void TestNavigator::buclaTimer() {
  // The timer may tick at any time; the test advances only while LoopAllPages is on.
  if (!On(s_.LoopAllPages)) return;
  s_.CurrentTest = s_.CurrentTest.NextInSlideShow();
  w_.ShowTest();
}

// Another family: its gallery page becomes the current page.
void TestNavigator::Show(TestId test) {
  s_.CurrentTest = test;
  s_.CurrentPage = test.Page();
  w_.ShowTest();
}

void TestNavigator::BackToGalleryPage(int page) {
  s_.CurrentPage = page;
  BackToGallery();
}

void TestNavigator::BackToGallery() {
  // The family stays current, but its variant starts again from 0.
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  w_.ShowGallery();
}

void TestNavigator::ShowMainTestPicture() {
  s_.CurrentTest = TestId(TestId::kMainTestPicture, 0);
  w_.ShowTest();
}

// The four arrow keys; in the main test picture each only returns to the gallery.
void TestNavigator::Step(Key key) {
  if (s_.CurrentTest.IsMainTestPicture()) return BackToGallery();
  switch (key) {
    case Key::Down: return NextFamily();
    case Key::Up: return PreviousFamily();
    case Key::Right: return NextVariant();
    case Key::Left: return PreviousVariant();
    default: return;
  }
}

// The order of the tests decides what a key may do. Help, the key list and exit work in any state;
// an open settings panel blocks everything after them; Escape and R still act during a slide show,
// which blocks the remaining keys.
void TestNavigator::FormKeyDown(Key key) {
  w_.ResetBarCountdown();
  if (key == Key::H) return w_.Help();
  if (key == Key::F1 || key == Key::Question) return w_.ShowKeys();
  if (key == Key::X) return w_.Exit();
  if (w_.SettingsPanelVisible()) return;
  // Needs no return, since Escape matches none of the later cases.
  if (key == Key::Escape) {
    w_.StopSlideShow();
    BackToGallery();
  }
  if (key == Key::R) {
    w_.StopSlideShow();
    return w_.ShowFrameSkipping();
  }
  if (w_.SlideShowRunning()) return;
  switch (key) {
    case Key::Down:
    case Key::Up:
    case Key::Right:
    case Key::Left: return Step(key);
    case Key::D0:
    case Key::Numpad0: return BackToGallery();
    case Key::D1:
    case Key::Numpad1: return ShowMainTestPicture();
    case Key::S:
      if (!w_.FondVisible()) w_.OpenSettings();
      return;
    case Key::I:
      if (!w_.FondVisible()) w_.OpenInformation();
      return;
    case Key::M:
      if (!w_.FondVisible()) w_.NextMonitor();
      return;
    case Key::V: return w_.ToggleFrameLockedMotion();
    default: return;
  }
}

void TestNavigator::ShowArrowUnlessAtEnd(Arrow arrow) {
  if (ArrowAtEnd(arrow, s_.CurrentTest)) return;
  w_.ShowArrow(arrow, ArrowPosition(arrow, s_.ScreenWidth, s_.ScreenHeight, s_.InterfaceScale));
}

// The four arrow bands do not overlap, so one pointer position asks for at most one arrow and
// hides the others.
void TestNavigator::ShowArrowsAt(int x, int y) {
  if (s_.CurrentTest.IsMainTestPicture()) return;
  Bands bands = Bands::Of(s_.ScreenWidth, s_.ScreenHeight);
  for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
    if (InArrowBand(bands, arrow, x, y))
      ShowArrowUnlessAtEnd(arrow);
    else
      w_.HideArrow(arrow);
  }
}

void TestNavigator::fondMouseUp(bool leftButton, int x, int y) {
  if (w_.AnyPanelVisible() || !leftButton) return;
  // Stopped before the zone is looked at, so a click during a slide show both ends it and takes
  // its step.
  w_.StopSlideShow();
  if (s_.CurrentTest.IsMainTestPicture()) return BackToGallery();
  // On a 1920 x 1080 screen, a click at (100, 50) is in the left and top bands; the left one wins
  // and the previous variant is shown.
  switch (ClickZone(Bands::Of(s_.ScreenWidth, s_.ScreenHeight), x, y)) {
    case Zone::Left: return PreviousVariant();
    case Zone::Right: return NextVariant();
    case Zone::Top: return PreviousFamily();
    case Zone::Bottom: return NextFamily();
    case Zone::Centre: return BackToGallery();
  }
}

// Takes the same step as a click in the matching zone, but goes by the arrow itself, without
// coordinates.
void TestNavigator::ArrowMouseUp(Arrow arrow, bool leftButton) {
  if (!leftButton) return;
  switch (arrow) {
    case Arrow::Left: return PreviousVariant();
    case Arrow::Right: return NextVariant();
    case Arrow::Up: return PreviousFamily();
    case Arrow::Down: return NextFamily();
  }
}

}  // namespace pb
