// The whole program without a display, for benchmarks: start-up in a temporary home, keys
// through the router, frames painted into screen-sized pixels that the test picture lives in,
// as the window's surface presenter does.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/Form1.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/frame/WindowPainter.h"
#include "toolkit/media/AudioPlayer.h"
#include "toolkit/ui/EventRouter.h"
#include "touchsound/ClickSound.h"
#include "touchsound/TestSounds.h"

namespace pb::bench {

// No boxes, no sounds, no priority changes: the benchmark only measures.
class QuietDesktop : public Desktop, public ClickSound {
 public:
  void ErrorBox(const std::string& text) override { Errors += text + "; "; }
  bool AskYesNo(const std::string&) override { return true; }
  bool NoteDontAskAgain(const std::string&) override { return false; }
  bool OpenUrl(const std::string&, std::string&) override { return true; }
  void PlayClick() override {}
  void SetProcessPriority(std::uint8_t) override {}
  void Terminate() override {}
  std::string Errors;
};

// Clips that never sound.
class SilentPlayer : public AudioPlayer {
 public:
  PlayResult Play() override { return PlayResult::NoDevice; }
  bool Playing() const override { return false; }
};

// A temporary home, so that start-up's settings file never touches the user's.
class TempHome {
 public:
  TempHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pixbrook-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
    setenv("HOME", path_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (path_ + "/.config").c_str(), 1);
  }
  ~TempHome() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
};

struct Program {
  TempHome home;
  std::int64_t now = 1000;
  TimerQueue timers{[this] { return now; }};
  QuietDesktop desktop;
  ProgramState state;
  TForm2 bar{timers, state};
  SilentPlayer silent;
  TForm1 form1{timers, state, bar, desktop, desktop, {silent, silent, silent, silent}};
  EventRouter router;
  Bitmap window;  // lent to fond's picture, so it goes last
  std::shared_ptr<BackingStore> store = std::make_shared<BackingStore>();
  WindowPainter painter{store};

  // Start-up at width x height; false with the reason in desktop.Errors.
  bool Start(int width, int height) {
    DisplayFacts facts;
    facts.Available = true;
    facts.Width = width;
    facts.Height = height;
    facts.BitsPerPixel = 32;
    facts.RefreshHz = 60;
    facts.LogicalDpi = 96;
    if (!form1.FormCreate(facts, width, height)) return false;
    bar.FormCreate(state.ScreenWidth);
    router.AddForm(form1);
    router.AddForm(bar);
    window.Resize(width, height, clBlack);
    form1.fond.ShareScreen(store);
    Present(true);
    return true;
  }
  void Present(bool full = false) { painter.Paint(painter.Build({&form1, &bar}), window, full); }
  // The key that shows (family, variant) from its neighbour, with the neighbour made current.
  void PressKeyFor(int family, int variant) {
    if (family == 1) return router.KeyDown(KeyEvent{Key::D1, {}});
    state.CurrentTest = TestId(family, variant > 0 ? variant - 1 : 1);
    router.KeyDown(KeyEvent{variant > 0 ? Key::Right : Key::Left, {}});
  }
};

}  // namespace pb::bench
