// The loupe, the pixel marks and the guided check-up: keys, pointer, titles and the report.
#include "app/Inspection.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <utility>

#include "app/ReportFiles.h"
#include "monitorinfo/ComputerName.h"
#include "monitorinfo/EdidIdentity.h"
#include "monitorinfo/MonitorInfo.h"
#include "toolkit/base/Clock.h"

namespace pb {

namespace {

constexpr int kTitleFlashMs = 2000;
constexpr int kShotWidth = 480, kShotHeight = 300;  // pictures of the steps with faults

}  // namespace

Inspection::Inspection(Parts parts)
    : p_(std::move(parts)),
      s_(p_.state),
      loupe_(p_.form),
      loupeTimer_(p_.timers),
      titleTimer_(p_.timers),
      finishTimer_(p_.timers) {
  loupeTimer_.SetInterval(100);
  loupeTimer_.OnTimer = [this] { LoupeTick(); };
  titleTimer_.SetInterval(kTitleFlashMs);
  titleTimer_.OnTimer = [this] { RestoreTitle(); };
  finishTimer_.SetInterval(1);
  finishTimer_.OnTimer = [this] {
    finishTimer_.SetEnabled(false);
    SaveWalk();
  };
}

void Inspection::SetDisplay(const DisplayFacts& facts) { facts_ = facts; }

// The monitor as the information panel finds it: its connector, else the last one attached.
ReportMonitor Inspection::Monitor() const {
  ReportMonitor m;
  try {
    ConnectorChoice choice = ChooseLocalConnector({facts_.OutputName, facts_.Edid});
    std::unique_ptr<RegistryConnection> registry = OpenLocalRegistry(choice.Connector);
    EdidIdentity id = ReadEdidIdentity(GetComputerNameText(), *registry);
    m = {id.Readable, id.Maker, id.ProductCode, id.SerialNumber,
         id.Name,     id.Week,  id.Year,        choice.Connector};
  } catch (const std::exception&) {
    // No monitor records: the report says that the EDID could not be read.
  }
  return m;
}

bool Inspection::KeyDown(const KeyEvent& e) {
  if (p_.window.FondVisible()) return TestKey(e);
  if (e.Code == Key::C && !p_.window.SettingsPanelVisible() && !p_.window.SlideShowRunning()) {
    StartWalk();
    return true;
  }
  return false;
}

bool Inspection::TestKey(const KeyEvent& e) {
  Wake();
  if (LoupeKey(e)) return true;
  switch (e.Code) {
    case Key::P: Mark(); return true;
    case Key::U: Unmark(); return true;
    default: break;
  }
  return walk_.Running() && WalkKey(e.Code);
}

// L toggles the loupe; while it shows, Escape hides it and the arrows move the pointer.
bool Inspection::LoupeKey(const KeyEvent& e) {
  if (e.Code == Key::L || (loupeOn_ && e.Code == Key::Escape)) {
    SetLoupe(!loupeOn_ && e.Code == Key::L);
    return true;
  }
  if (!loupeOn_) return false;
  int step = e.Modifiers.Shift ? 10 : 1;
  switch (e.Code) {
    case Key::Left: MovePointer(-step, 0); return true;
    case Key::Right: MovePointer(step, 0); return true;
    case Key::Up: MovePointer(0, -step); return true;
    case Key::Down: MovePointer(0, step); return true;
    default: return false;
  }
}

void Inspection::SetLoupe(bool on) {
  loupeOn_ = on;
  if (!on) {
    loupeTimer_.SetEnabled(false);
    loupe_.Hide();
    return;
  }
  if (!KnowPointer()) x_ = s_.ScreenWidth / 2, y_ = s_.ScreenHeight / 2;
  Wake();
}

// A key or a move: the loupe shows again for the bar's idle time.
void Inspection::Wake() {
  if (!loupeOn_ || !p_.window.FondVisible()) return;
  loupeTicks_ = kCountdownTicks;
  loupe_.ShowAt(p_.fond.Picture(), x_, y_, s_.ScreenWidth, s_.ScreenHeight);
  loupeTimer_.SetEnabled(On(s_.AutoHideBar));
}

void Inspection::LoupeTick() {
  if (loupeTicks_ > 0) --loupeTicks_;
  if (loupeTicks_ > 0) return;
  loupeTimer_.SetEnabled(false);
  loupe_.Hide();
}

void Inspection::MovePointer(int dx, int dy) {
  x_ = std::clamp(x_ + dx, 0, std::max(0, s_.ScreenWidth - 1));
  y_ = std::clamp(y_ + dy, 0, std::max(0, s_.ScreenHeight - 1));
  pointerKnown_ = true;
  p_.desktop.MovePointer(x_, y_);
  p_.bar.SetReadouts(x_, y_, p_.fond.Picture().GetPixel(x_, y_));
  Wake();
}

void Inspection::PointerMoved(int x, int y) {
  x_ = x, y_ = y;
  pointerKnown_ = true;
  Wake();
}

// A pointer that has not moved since the test showed sent no move: the system is asked.
bool Inspection::KnowPointer() {
  if (!pointerKnown_ && p_.desktop.PointerAt(x_, y_)) pointerKnown_ = true;
  return pointerKnown_;
}

void Inspection::Mark() {
  if (!KnowPointer()) return FlashTitle("Point at the pixel to mark");
  PixelMark mark{Current().Family(),
                 Current().Variant(),
                 s_.Titles(Current()),
                 x_,
                 y_,
                 p_.fond.Picture().GetPixel(x_, y_)};
  std::string at = std::to_string(x_) + ", " + std::to_string(y_);
  if (!marks_.Add(mark)) return FlashTitle("Already marked " + at);
  rings_.emplace_back(&p_.form, x_, y_);
  if (loupe_.Visible()) Wake();  // the loupe stays on top
  FlashTitle("Marked " + at);
}

void Inspection::Unmark() {
  KnowPointer();
  std::optional<PixelMark> removed = marks_.RemoveNearest(Current(), x_, y_);
  if (!removed) return FlashTitle("No mark on this test");
  ShowRings();
  FlashTitle("Unmarked " + std::to_string(removed->X) + ", " + std::to_string(removed->Y));
}

// The rings of the current test's marks, above the test and below the loupe.
void Inspection::ShowRings() {
  rings_.clear();
  if (p_.window.FondVisible())
    for (const PixelMark& m : marks_.On(Current())) rings_.emplace_back(&p_.form, m.X, m.Y);
  if (loupe_.Visible()) Wake();
}

// The bar names what was done for a moment, then its title again; a hidden bar comes back.
void Inspection::FlashTitle(const std::string& text) {
  p_.bar.RevealAtTopEdge();
  p_.setBarTitle(text);
  titleTimer_.SetEnabled(false);
  titleTimer_.SetEnabled(true);
}

void Inspection::RestoreTitle() {
  titleTimer_.SetEnabled(false);
  p_.setBarTitle(walk_.Running() ? walk_.BarTitle() : s_.Titles(Current()));
}

void Inspection::TestShown() {
  titleTimer_.SetEnabled(false);
  ShowRings();
  if (walk_.Running()) p_.setBarTitle(walk_.BarTitle());
  Wake();
}

void Inspection::GalleryShown() {
  titleTimer_.SetEnabled(false);
  rings_.clear();
  loupeTimer_.SetEnabled(false);
  loupe_.Hide();
  // Left for the gallery by another way than the check-up's keys: the walk ends there, and
  // its report is written once the gallery is on the screen.
  if (walk_.Running()) {
    walk_.End(MonotonicMs());
    finishTimer_.SetEnabled(true);
  }
}

void Inspection::StartWalk() {
  walk_.Start(MonotonicMs());
  startPage_ = s_.CurrentPage;
  pictures_.clear();
  ShowStep();
}

void Inspection::ShowStep() {
  s_.CurrentTest = walk_.CurrentTest();
  s_.CurrentPage = s_.CurrentTest.Page();
  p_.window.ShowTest();
}

bool Inspection::WalkKey(Key key) {
  std::optional<CheckUpKey> k = CheckUpKeyFor(key);
  if (!k) return false;
  std::int64_t now = MonotonicMs();
  switch (k->Action) {
    case CheckUpAction::Answer:
      if (k->Answer == StepAnswer::Fault)
        pictures_[walk_.Index()] =
            ShrinkScreen(walk_.Index(), p_.fond.Picture(), kShotWidth, kShotHeight);
      else
        pictures_.erase(walk_.Index());
      walk_.Answer(k->Answer, now);
      break;
    case CheckUpAction::Back: walk_.Back(now); break;
    case CheckUpAction::End: walk_.End(now); break;
  }
  if (walk_.Running()) {
    ShowStep();
  } else {
    FinishWalk();
  }
  return true;
}

void Inspection::FinishWalk() {
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  s_.CurrentPage = startPage_;  // back where the walk began
  p_.window.ShowGallery();
  SaveWalk();
}

// Writes the report; a failure says why and offers to try again, so that nothing of the walk
// is lost to a folder that cannot be written yet.
void Inspection::SaveWalk() {
  CheckReport report;
  report.Created = ReportTime(std::time(nullptr));
  report.ProgramVersion = PIXBROOK_VERSION;
  report.Monitor = Monitor();
  report.Mode = {s_.ScreenWidth,      s_.ScreenHeight,   facts_.RefreshHz,
                 facts_.BitsPerPixel, facts_.LogicalDpi, facts_.LogicalDpi * 100 / 96};
  report.Steps = walk_.Results(s_.Titles);
  report.Marks = marks_.All();
  report.EndedEarly = walk_.EndedEarly();
  std::vector<StepPicture> pictures;
  for (auto& [step, picture] : pictures_) pictures.push_back(picture);
  std::string folder = ReportsFolder(s_.DataFolder);
  for (;;) {
    SavedReport saved;
    std::string why = SaveReport(folder, report, pictures, saved);
    if (why.empty()) {
      lastReport_ = saved.Html;
      std::string question = "The check-up report (" + ReportSummary(report) + ") was saved as " +
                             saved.Html + " with its data in " + saved.Json + ". Open it now?";
      std::string failure;
      if (p_.desktop.AskYesNo(question) && !p_.desktop.OpenUrl(saved.Html, failure))
        p_.desktop.ErrorBox("The report cannot be opened: " + failure);
      return;
    }
    if (!p_.desktop.AskYesNo("The check-up report cannot be saved in " + folder + " (" + why +
                             "). Your answers and marks are kept. Try again?"))
      return;
  }
}

}  // namespace pb
