// Program entry: the window, the main window's start-up, the information bar, the main loop.
#include <exception>
#include <iostream>
#include <string>

#include "app/Form1.h"
#include "app/SystemDesktop.h"
#include "app/Trace.h"
#include "toolkit/Application.h"
#include "toolkit/AudioDevice.h"
#include "toolkit/Clock.h"
#include "toolkit/FontEngine.h"
#include "toolkit/MessageBox.h"
#include "touchsound/SoundClips.h"

int main() {
  using namespace pb;
  FontEngine::SetSharedWarn([](const std::string& m) { std::cerr << "pixbrook: " << m << "\n"; });
  std::int64_t startMs = MonotonicMs();
  std::unique_ptr<Trace> trace = Trace::FromEnvironment();
  if (trace) trace->Start(startMs);

  Application app;
  std::string error;
  if (!app.Start(error) || !app.OpenWindow("Pixbrook", error)) {
    ShowErrorBox("Pixbrook", "Pixbrook cannot open its window: " + error);
    return 1;
  }
  ProgramState state;
  SystemDesktop desktop(app, trace.get());
  TForm2 bar(app.Timers(), state);
  // The sound output opens on the first sound and closes before the window system ends.
  AudioDevice audio;
  SoundClips sounds(audio);
  TForm1 form1(app.Timers(), state, bar, desktop, sounds, sounds.ForTests());
  form1.SetTrace(trace.get());
  try {
    if (!form1.FormCreate(app.Facts(), app.ScreenWidth(), app.ScreenHeight())) return 0;
  } catch (const std::exception& e) {
    // A later step failed: say so and run on with what start-up prepared.
    desktop.ErrorBox(e.what());
  }
  bar.FormCreate(state.ScreenWidth);
  app.AddForm(form1);
  app.AddForm(bar);
  if (trace) {
    app.OnInput = [&](std::int64_t ms) { trace->Input(ms); };
    app.OnFrame = [&](const FrameTiming& t) { trace->Frame(t); };
    trace->Screen("gallery 0", MonotonicMs());
  }
  app.Run();
  return 0;
}
