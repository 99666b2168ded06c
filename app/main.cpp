// Program entry: the window, the main window's start-up, the information bar, the main loop.
// Exit status: 0 when the user ends the program (X, the exit button, the close button), 1 when
// it cannot start (no display, no window) or start-up refuses to go on, 2 for a bad command
// line, 128 + the signal's number when SIGINT or SIGTERM ended it (said on standard error).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/HomePage.h"
#include "app/ProgramIcon.h"
#include "app/SystemDesktop.h"
#include "app/TouchFlags.h"
#include "app/Trace.h"
#include "toolkit/base/Clock.h"
#include "toolkit/base/Diagnostics.h"
#include "toolkit/base/System.h"
#include "toolkit/display/Monitors.h"
#include "toolkit/input/TouchDevices.h"
#include "toolkit/media/AudioDevice.h"
#include "toolkit/platform/Application.h"
#include "toolkit/text/FontEngine.h"
#include "toolkit/ui/MessageBox.h"
#include "touchsound/SoundClips.h"

namespace {

constexpr int kEnded = 0, kNotStarted = 1;
const char kTitle[] = "Pixbrook";

// An error's text for the user; running out of memory says so in words.
std::string ErrorText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Pixbrook ran out of memory.";
  return e.what();
}

// One line on the given error stream, as PrintMessage writes it.
void Say(std::ostream& err, const std::string& text) {
  err << pb::PrintableText(std::string(kTitle) + ": " + text, true) << std::endl;
}

// Options that print and end: help, version, the monitor list, a bad command line. Returns
// the exit status, or -1 when the program is to run.
int PrintingOptions(const pb::CommandLine& line, std::ostream& out, std::ostream& err) {
  using Action = pb::CommandLine::Action;
  switch (line.Do) {
    case Action::Help:
      out << pb::CommandLineHelp() << "\nUser guide: " << pb::HomePageAddress() << "\n";
      return 0;
    case Action::Version: out << "pixbrook " << PIXBROOK_VERSION << "\n"; return 0;
    case Action::Error: Say(err, line.Error + "\nTry 'pixbrook --help'."); return 2;
    case Action::ListMonitors: {
      std::vector<pb::MonitorFacts> monitors = pb::ListMonitors();
      if (monitors.empty()) {
        Say(err, "no display found");
        return 1;
      }
      for (const pb::MonitorFacts& m : monitors) out << pb::MonitorLine(m) << "\n";
      return 0;
    }
    case Action::Run: break;
  }
  return -1;
}

// The status of an end: 128 + the signal's number, said on standard error, when a signal asked
// for it (also while a box was open), else the normal one.
int EndStatus(const pb::Application& app, int normal) {
  const int signal = app.EndingSignal();
  if (signal == 0) return normal;
  pb::PrintMessage(kTitle, pb::SignalEndText(signal));
  return 128 + signal;
}

// The trace's line for a converged or moved refresh estimate.
std::string RefreshLine(const pb::RefreshEstimator& e) {
  char line[80];
  std::snprintf(line, sizeof line, "refresh measured=%.3f dropped=%lld", e.Hz(),
                (long long)e.Dropped());
  return line;
}

// --show: the test or the frame-skipping test instead of the gallery (a slide show that the
// settings start gives way to it).
void ShowAtStart(const pb::CommandLine& line, pb::ProgramState& state, pb::TForm1& form1) {
  if (!line.ShowFrameSkipping && line.ShowFamily == 0) return;
  form1.StopSlideShow();
  if (line.ShowFrameSkipping) return form1.ShowFrameSkipping();
  state.CurrentTest = pb::TestId(line.ShowFamily, line.ShowVariant);
  form1.ShowTest();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pb;
  GuardStandardStreams();
  CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.Do != CommandLine::Action::Run) {
    // A program without a console (Windows) shows in a box what it cannot print.
    std::ostringstream out, err;
    const bool printing = AttachStandardOutput();
    int status = PrintingOptions(line, printing ? std::cout : out, printing ? std::cerr : err);
    if (!printing) {
      SystemMessageBox(kTitle, out.str() + err.str(), DialogButtons::Ok);
      return status;
    }
    // What was to be printed must have reached standard output (not a full disk, a closed pipe).
    std::string error = StandardOutputError();
    if (status != 0 || error.empty()) return status;
    PrintMessage(kTitle, error);
    return kNotStarted;
  }
  FontEngine::SetSharedWarn([](const std::string& m) { PrintMessage(kTitle, PrintableText(m)); });
  std::int64_t startMs = MonotonicMs();
  std::unique_ptr<Trace> trace = Trace::FromEnvironment();
  if (trace) trace->Start(startMs);

  std::string error;
  {
    Application app;
    if (!app.Start(error)) {
      // Without a display no box can be shown either.
      PrintMessage(kTitle, error);
      return kNotStarted;
    }
    if (line.Monitor >= app.DisplayCount()) {
      PrintMessage(kTitle, "there is no monitor " +
                               std::to_string(pb::MonitorNumber(line.Monitor)) +
                               " (see --list-monitors)");
      return 2;
    }
    DisplayFacts facts = app.Facts();
    if (!app.OpenWindow(kTitle, error, std::max(line.Monitor, 0))) {
      std::string depth = ColourDepthRefusal(facts);
      error = depth.empty() ? "Pixbrook cannot open its window: " + error : depth;
    } else {
      app.SetIcon(ProgramIcon(), kIconTransparent);
      facts = app.Facts();  // the monitor the window opened on
      ProgramState state;
      state.Device = TouchFlags(QueryTouchDevices(), std::getenv("PIXBROOK_TOUCH"));
      SystemDesktop desktop(app, trace.get());
      app.OnException = [&desktop](const std::exception& e) { desktop.ErrorBox(ErrorText(e)); };
      TForm2 bar(app.Timers(), state);
      // The sound output opens on the first sound and closes before the window system ends.
      AudioDevice audio({MonotonicMs, [](const std::string& m) { PrintMessage(kTitle, m); }});
      SoundClips sounds(audio);
      TForm1 form1(app.Timers(), state, bar, desktop, sounds, sounds.ForTests());
      form1.SetTrace(trace.get());
      try {
        if (!form1.FormCreate(facts, app.ScreenWidth(), app.ScreenHeight()))
          return EndStatus(app, kNotStarted);
      } catch (const std::exception& e) {
        // A later step failed: say so and run on with what start-up prepared.
        desktop.ErrorBox(ErrorText(e));
      }
      bar.FormCreate(state.ScreenWidth);
      app.AddForm(form1);
      form1.fond.ShareScreen(app.ScreenMemory());
      app.AddForm(bar);
      app.AddForm(form1.keyChart);
      app.OnTouch = [&](const TouchFrame& frame) { return form1.WMTouch(frame); };
      if (trace) {
        app.OnInput = [&](std::int64_t ms) { trace->Input(ms); };
        app.OnFrame = [&](const FrameTiming& t) { trace->Frame(t); };
        app.OnPointerShown = [&](bool shown) {
          trace->Note(shown ? "pointer shown" : "pointer hidden");
        };
        trace->Screen("gallery 0", MonotonicMs());
        app.OnRefreshMeasured = [&](const RefreshEstimator& e) { trace->Note(RefreshLine(e)); };
        if (!app.PresentsInStep()) trace->Note("refresh not-synchronised");
      }
      app.OnRefresh = [&] { form1.RefreshTick(); };
      ShowAtStart(line, state, form1);
      app.Run();
      return EndStatus(app, kEnded);
    }
  }
  // The window could not open: the system's box, once SDL has let the display go.
  ShowErrorBox(kTitle, error);
  return kNotStarted;
}
