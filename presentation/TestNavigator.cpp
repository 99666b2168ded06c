// The stepping operations, slide show, key table and pointer navigation of the test screen.
#include "presentation/TestNavigator.h"


namespace pb {

void TestNavigator::NextFamily() {
  if (!w_.FondVisible()) return w_.NextPage();
  if (s_.CurrentFamily == 25) {
    s_.CurrentPage = 5;
    return BackToGallery();
  }
  ++s_.CurrentFamily;
  s_.CurrentPage = PageOfFamily(s_.CurrentFamily);
  w_.ShowTest();
}

void TestNavigator::PreviousFamily() {
  if (!w_.FondVisible()) return w_.PreviousPage();
  if (s_.CurrentFamily == 2) {
    s_.CurrentPage = 0;
    return BackToGallery();
  }
  --s_.CurrentFamily;
  s_.CurrentPage = PageOfFamily(s_.CurrentFamily);
  w_.ShowTest();
}

void TestNavigator::NextVariant() {
  if (s_.CurrentVariant != 6) {
    ++s_.CurrentVariant;
    return w_.ShowTest();
  }
  if (s_.CurrentFamily == 25) {
    s_.CurrentPage = 5;
    return BackToGallery();
  }
  s_.CurrentVariant = 0;
  NextFamily();
}

void TestNavigator::PreviousVariant() {
  if (s_.CurrentVariant != 0) {
    --s_.CurrentVariant;
    return w_.ShowTest();
  }
  if (s_.CurrentFamily == 2) {
    s_.CurrentPage = 0;
    return BackToGallery();
  }
  s_.CurrentVariant = 6;
  PreviousFamily();
}

void TestNavigator::buclaTimer() {
  if (!On(s_.LoopAllPages)) return;
  if (s_.CurrentVariant < 6) {
    ++s_.CurrentVariant;
  } else {
    s_.CurrentVariant = 0;
    s_.CurrentFamily = s_.CurrentFamily < 24 ? s_.CurrentFamily + 1 : 1;
  }
  w_.ShowTest();
}

void TestNavigator::BackToGallery() {
  s_.CurrentVariant = 0;
  w_.ShowGallery();
}

void TestNavigator::ShowMainTestPicture() {
  s_.CurrentVariant = 0;
  s_.CurrentFamily = 1;
  w_.ShowTest();
}

// The four arrow keys; in the main test picture each only returns to the gallery.
void TestNavigator::Step(Key key) {
  if (s_.CurrentFamily == 1) return BackToGallery();
  switch (key) {
    case Key::Down: return NextFamily();
    case Key::Up: return PreviousFamily();
    case Key::Right: return NextVariant();
    case Key::Left: return PreviousVariant();
    default: return;
  }
}

void TestNavigator::FormKeyDown(Key key) {
  w_.ResetBarCountdown();
  if (key == Key::H) return w_.Help();
  if (key == Key::X) return w_.Exit();
  if (w_.SettingsPanelVisible()) return;
  if (key == Key::Escape) {
    w_.StopSlideShow();
    BackToGallery();
  }
  if (w_.SlideShowRunning()) return;
  switch (key) {
    case Key::Down: case Key::Up: case Key::Right: case Key::Left: return Step(key);
    case Key::D0: case Key::Numpad0: return BackToGallery();
    case Key::D1: case Key::Numpad1: return ShowMainTestPicture();
    case Key::S: if (!w_.FondVisible()) w_.OpenSettings(); return;
    case Key::I: if (!w_.FondVisible()) w_.OpenInformation(); return;
    case Key::M: if (!w_.FondVisible()) w_.NextMonitor(); return;
    default: return;
  }
}

void TestNavigator::ShowArrowUnlessAtEnd(Arrow arrow) {
  if (ArrowAtEnd(arrow, s_.CurrentFamily, s_.CurrentVariant)) return;
  w_.ShowArrow(arrow, ArrowPosition(arrow, s_.ScreenWidth, s_.ScreenHeight));
}

void TestNavigator::ShowArrowsAt(int x, int y) {
  if (s_.CurrentFamily == 1) return;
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
  w_.StopSlideShow();
  if (s_.CurrentFamily == 1) return BackToGallery();
  switch (ClickZone(Bands::Of(s_.ScreenWidth, s_.ScreenHeight), x, y)) {
    case Zone::Left: return PreviousVariant();
    case Zone::Right: return NextVariant();
    case Zone::Top: return PreviousFamily();
    case Zone::Bottom: return NextFamily();
    case Zone::Centre: return BackToGallery();
  }
}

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
