// The program without a window: both forms on a fake clock, a recording desktop and a
// temporary home, driven through the same event router the window uses.
#pragma once
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/Form1.h"
#include "tests/support/FakePlayers.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/EventRouter.h"

namespace pb::testing {

class RecordingDesktop : public Desktop, public ClickSound {
 public:
  std::vector<std::string> Boxes;  // "error: text" and "question: text"
  std::vector<std::string> Urls;
  std::vector<int> Priorities;
  int Clicks = 0;
  bool Answer = true;
  bool Terminated = false;
  bool OpenerWorks = true;

  void ErrorBox(const std::string& text) override { Boxes.push_back("error: " + text); }
  bool AskYesNo(const std::string& text) override {
    Boxes.push_back("question: " + text);
    return Answer;
  }
  bool NeverAgain = false;  // the answer to notes
  bool NoteDontAskAgain(const std::string& text) override {
    Boxes.push_back("note: " + text);
    return NeverAgain;
  }
  bool OpenUrl(const std::string& url, std::string& why) override {
    Urls.push_back(url);
    if (!OpenerWorks) why = "xdg-open cannot be started: No such file or directory";
    return OpenerWorks;
  }
  void PlayClick() override { ++Clicks; }
  void SetProcessPriority(std::uint8_t code) override { Priorities.push_back(code); }
  void Terminate() override { Terminated = true; }
  std::vector<Point> PointerMoves;
  void MovePointer(int x, int y) override { PointerMoves.push_back({x, y}); }
  // Where the system says the pointer rests, when it is over the window.
  std::optional<Point> PointerRests;
  bool PointerAt(int& x, int& y) const override {
    if (PointerRests) x = PointerRests->X, y = PointerRests->Y;
    return PointerRests.has_value();
  }

  // Further monitors (index 1 upward), each as its facts; index 0 is the program's start.
  std::vector<DisplayFacts> Monitors;
  int Current = 0;
  int MonitorCount() const override { return int(Monitors.size()) + 1; }
  int CurrentMonitor() const override { return Current; }
  bool MoveToMonitor(int index, DisplayFacts& facts, int& width, int& height) override {
    Current = index;
    facts = index == 0 ? First : Monitors[index - 1];
    width = facts.Width;
    height = facts.Height;
    Boxes.push_back("monitor " + std::to_string(index));
    return true;
  }
  DisplayFacts First;  // the facts of monitor 0

  // The presentation clock: whether frames can step with the display, whether they are locked
  // to it now, and what it has measured.
  bool InStep = false;
  bool Locked = false;
  RefreshReading Reading;
  bool PresentsInStep() const override { return InStep; }
  void SetFrameLocked(bool locked) override { Locked = locked && InStep; }
  RefreshReading Refresh() const override { return Reading; }
};

struct StartUp {
  int Width = 1920, Height = 1080, Bits = 32, Dpi = 96;
  bool Answer = true;
  bool Resampled = false;
};

class HeadlessProgram {
 public:
  explicit HeadlessProgram(StartUp start = {}) {
    SetEnvironment("HOME", home.Path());
    SetEnvironment("XDG_CONFIG_HOME", home / ".config");
    desktop.Answer = start.Answer;
    facts.Available = true;
    facts.Width = start.Width;
    facts.Height = start.Height;
    facts.BitsPerPixel = start.Bits;
    facts.RefreshHz = 60;
    facts.LogicalDpi = start.Dpi;
    facts.Resampled = start.Resampled;
    desktop.First = facts;
  }
  HeadlessProgram(const HeadlessProgram&) = delete;
#ifdef _WIN32
  ~HeadlessProgram() {
    if (savedDocuments_) SetDocumentsFolder(*savedDocuments_);
  }
#endif

  // Runs start-up; on success the forms join the router as the window would add them.
  bool Start() {
    UseHomesDocuments();
    started = form1.FormCreate(facts, facts.Width, facts.Height);
    if (!started) return false;
    bar.FormCreate(state.ScreenWidth);
    // Tests turn pages themselves; making every thumbnail in the background only slows them.
    form1.Preparation.InGallery = false;
    form1.Preparer.SetEnabled(false);
    router.AddForm(form1);
    router.AddForm(bar);
    router.AddForm(form1.keyChart);
    return true;
  }

  // Advances the fake clock in 10 ms steps, running due timers as the main loop does.
  void Wait(int ms) {
    for (int t = 0; t < ms; t += 10) {
      now += 10;
      timers.RunDue();
    }
  }

  void Press(Key code, bool shift = false) {
    KeyEvent e;
    e.Code = code;
    e.Modifiers.Shift = shift;
    router.KeyDown(e);
  }
  void Show(int family, int variant) {
    state.CurrentTest = TestId(family, variant);
    form1.ShowTest();
  }
  void Move(int x, int y) { router.MouseMove(x, y); }
  void Click(int x, int y, MouseButton button = MouseButton::Left) {
    MouseEvent e;
    e.Button = button;
    router.MouseMove(x, y);
    router.MouseDown(x, y, e);
    router.MouseUp(x, y, e);
  }
  // Clicks the middle of a control.
  void Click(const Control& c, MouseButton button = MouseButton::Left) {
    Rect r = c.ScreenRect();
    Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, button);
  }

  Bitmap Screen() const {
    return ComposeScreen({&form1, &bar}, state.ScreenWidth, state.ScreenHeight);
  }
  Bitmap ScreenWithoutBar() const {
    return ComposeScreen({&form1}, state.ScreenWidth, state.ScreenHeight);
  }
  std::string SettingsFile() const { return state.DataFolder + "pix.dat"; }

  // Windows keeps the Documents folder in the shell's folders, not under HOME: while this
  // program lives, it is HOME's Documents folder there too (the user's record of it in the
  // registry), so that each test keeps its own settings as on Linux.
  void UseHomesDocuments() {
#ifdef _WIN32
    if (!savedDocuments_) savedDocuments_ = DocumentsFolderSetting();
    const char* homeFolder = std::getenv("HOME");
    std::filesystem::path documents =
        std::filesystem::path(homeFolder ? homeFolder : home.Path()) / "Documents";
    std::filesystem::create_directories(documents);
    SetDocumentsFolder(documents.make_preferred().wstring());
#endif
  }
#ifdef _WIN32
  static constexpr const wchar_t* kShellFolders =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  static std::wstring DocumentsFolderSetting() {
    wchar_t value[MAX_PATH * 2] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"Personal",
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value,
                     &size) != ERROR_SUCCESS)
      return L"%USERPROFILE%\\Documents";
    return value;
  }
  static void SetDocumentsFolder(const std::wstring& folder) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
      return;
    RegSetValueExW(key, L"Personal", 0, REG_EXPAND_SZ,
                   reinterpret_cast<const BYTE*>(folder.c_str()),
                   DWORD((folder.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
#endif

  TempDir home;
  std::int64_t now = 1000;
  TimerQueue timers{[this] { return now; }};
  DisplayFacts facts;
  RecordingDesktop desktop;
  ProgramState state;
  TForm2 bar{timers, state};
  PlayLog plays;  // every clip started: name and time
  FakeClips sounds{now, plays};
  TForm1 form1{timers, state, bar, desktop, desktop, sounds.ForTests()};
  EventRouter router;
  bool started = false;
#ifdef _WIN32
  std::optional<std::wstring> savedDocuments_;
#endif
};

}  // namespace pb::testing
