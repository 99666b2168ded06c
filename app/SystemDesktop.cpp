// The real desktop behind the program's requests.
#include "app/SystemDesktop.h"

#include "app/Trace.h"
#include "presentation/ProcessPriority.h"
#include "toolkit/base/Shell.h"
#include "toolkit/display/Monitors.h"
#include "toolkit/platform/Application.h"

namespace pb {

// Message boxes are logged too, so that tests driving the program can see them.
void SystemDesktop::Note(const std::string& what, const std::string& text) {
  // With tracing off trace_ is null and the note is dropped here, so the other methods can call
  // Note without checking.
  if (trace_) trace_->Note(what + " " + text);
}

void SystemDesktop::ErrorBox(const std::string& text) {
  Note("error-box", text);
  // ShowMessage returns only after the box is answered, so the text is logged before it and the
  // place from the callback while the box is up.
  app_.ShowMessage(text, DialogButtons::Ok, [this](const Rect& r) { NoteShown(r); });
}

bool SystemDesktop::AskYesNo(const std::string& text) {
  Note("question-box", text);
  // Every result other than Yes counts as no. The log then reads question-box, box-shown, answer.
  bool yes = app_.ShowMessage(text, DialogButtons::YesNo,
                              [this](const Rect& r) { NoteShown(r); }) == DialogResult::Yes;
  Note("answer", yes ? "yes" : "no");
  return yes;
}

bool SystemDesktop::NoteDontAskAgain(const std::string& text) {
  Note("note-box", text);
  // True only for the don't-ask-again answer; a plain OK or any other result gives false and is
  // logged as "ok".
  bool never = app_.ShowMessage(text, DialogButtons::OkDontAskAgain, [this](const Rect& r) {
    NoteShown(r);
  }) == DialogResult::DontAskAgain;
  Note("answer", never ? "don't ask again" : "ok");
  return never;
}

void SystemDesktop::SetInterfaceScale(int scale) { app_.SetInterfaceScale(scale); }

// Where the box lies on the screen, once it is there (WIDTHxHEIGHT+LEFT+TOP).
void SystemDesktop::NoteShown(const Rect& r) {
  // A box 400 wide and 200 high at left 100, top 50 gives "400x200+100+50". The plus signs are
  // fixed text, so a left of -1920 appears as "+-1920".
  Note("box-shown", std::to_string(r.Width()) + "x" + std::to_string(r.Height()) + "+" +
                        std::to_string(r.Left) + "+" + std::to_string(r.Top));
}

bool SystemDesktop::OpenUrl(const std::string& url, std::string& why) {
  Note("open-url", url);
  // The pb:: is needed: inside the class the bare name finds this method first, and the call would
  // recurse without end.
  return pb::OpenUrl(url, why);
}

// Qualified for the same reason as in OpenUrl, to reach the namespace's function and not this
// method.
void SystemDesktop::SetProcessPriority(std::uint8_t code) { pb::SetProcessPriority(code); }

void SystemDesktop::Terminate() { app_.Terminate(); }

void SystemDesktop::PresentNow() { app_.PresentNow(); }
bool SystemDesktop::PresentsInStep() const { return app_.PresentsInStep(); }
void SystemDesktop::SetFrameLocked(bool locked) { app_.SetFrameLocked(locked); }

RefreshReading SystemDesktop::Refresh() const {
  const RefreshEstimator& e = app_.Refresh();
  return {e.Converged(), e.Hz(), e.Dropped()};
}

void SystemDesktop::HidePointerWhenIdle(bool hide) {
  constexpr int kRestMs = 2000;
  // Zero stands for never hiding, so the one call switches the hiding both on and off.
  app_.HidePointerWhenIdle(hide ? kRestMs : 0);
}
void SystemDesktop::MovePointer(int x, int y) { app_.WarpPointer(x, y); }
bool SystemDesktop::PointerAt(int& x, int& y) const { return app_.PointerPixel(x, y); }

int SystemDesktop::MonitorCount() const { return app_.DisplayCount(); }
int SystemDesktop::CurrentMonitor() const { return app_.DisplayIndex(); }

// On failure the reason goes to the log alone, and facts, width and height keep the caller's
// values.
bool SystemDesktop::MoveToMonitor(int index, DisplayFacts& facts, int& width, int& height) {
  std::string error;
  if (!app_.MoveToDisplay(index, error)) {
    Note("monitor-error", error);
    return false;
  }
  // Read only after the move has succeeded, so that these values describe the new monitor.
  facts = app_.Facts();
  width = app_.ScreenWidth();
  height = app_.ScreenHeight();
  Note("monitor", std::to_string(MonitorNumber(index)) + " " + std::to_string(width) + "x" +
                      std::to_string(height));
  return true;
}

}  // namespace pb
