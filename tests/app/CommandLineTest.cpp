// The program's command line, and where the help action finds the user guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/HomePage.h"
#include "tests/app/TempDir.h"

namespace pb {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndTheirErrors) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    int monitor;
    std::string error;
  };
  // clang-format off
  const Case cases[] = {
      {{}, Action::Run, -1, ""},
      {{"--monitor", "1"}, Action::Run, 0, ""},  // numbered from 1; held by index
      {{"--monitor=2"}, Action::Run, 1, ""},
      {{"--monitor", "9999"}, Action::Run, 9998, ""},
      {{"--list-monitors"}, Action::ListMonitors, -1, ""},
      {{"--help"}, Action::Help, -1, ""},
      {{"-h"}, Action::Help, -1, ""},
      {{"--monitor", "1", "--version"}, Action::Version, -1, ""},
      {{"--monitor"}, Action::Error, -1, "option '--monitor' needs a monitor number"},
      {{"--monitor", "0"}, Action::Error, -1, "bad monitor number '0' (1 upward; see --list-monitors)"},
      {{"--monitor", "-1"}, Action::Error, -1, "bad monitor number '-1' (1 upward; see --list-monitors)"},
      {{"--monitor="}, Action::Error, -1, "bad monitor number '' (1 upward; see --list-monitors)"},
      {{"--monitor", "99999"}, Action::Error, -1, "bad monitor number '99999' (1 upward; see --list-monitors)"},
      {{"--fullscreen"}, Action::Error, -1, "unknown option '--fullscreen'"},
      {{"-x"}, Action::Error, -1, "unknown option '-x'"},
      {{"photo.png"}, Action::Error, -1, "unexpected argument 'photo.png'"},
      // Arguments are echoed without their control characters (C0, C1) and line breaks.
      {{"--\x1B]2;x\x07\n"}, Action::Error, -1, "unknown option '--\uFFFD]2;x\uFFFD\uFFFD'"},
      {{"a\u009B2J"}, Action::Error, -1, "unexpected argument 'a\uFFFD2J'"},
      {{"--monitor", "1\r\x9B"}, Action::Error, -1, "bad monitor number '1\uFFFD\uFFFD' (1 upward; see --list-monitors)"},
  };
  // clang-format on
  for (const Case& c : cases) {
    CommandLine line = ParseCommandLine(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(line.Do, c.action) << shown;
    if (c.action != Action::Error) {
      EXPECT_EQ(line.Monitor, c.monitor) << shown;
    }
    EXPECT_EQ(line.Error, c.error) << shown;
  }
}

TEST(CommandLine, ShowOpensATestOrTheFrameSkippingTest) {
  struct Case {
    std::vector<std::string> args;
    int family, variant;
    bool frameSkipping;
    std::string error;
  };
  const std::string bad = " (FAMILY,VARIANT such as 23,0, or frame-skipping)";
  const Case cases[] = {
      {{"--show", "23,0"}, 23, 0, false, ""},
      {{"--show=1,0"}, 1, 0, false, ""},
      {{"--monitor", "1", "--show", "25,6"}, 25, 6, false, ""},
      {{"--show", "frame-skipping"}, 0, 0, true, ""},
      {{"--show"}, 0, 0, false, "option '--show' needs a test (FAMILY,VARIANT or frame-skipping)"},
      {{"--show", "26,0"}, 0, 0, false, "bad test '26,0'" + bad},
      {{"--show", "23,7"}, 0, 0, false, "bad test '23,7'" + bad},
      {{"--show", "0,0"}, 0, 0, false, "bad test '0,0'" + bad},
      {{"--show", "23"}, 0, 0, false, "bad test '23'" + bad},
      {{"--show", "23,"}, 0, 0, false, "bad test '23,'" + bad},
      {{"--show", "23,-1"}, 0, 0, false, "bad test '23,-1'" + bad},
      {{"--show=frame"}, 0, 0, false, "bad test 'frame'" + bad},
  };
  for (const Case& c : cases) {
    CommandLine line = ParseCommandLine(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(line.Error, c.error) << shown;
    EXPECT_EQ(line.Do, c.error.empty() ? Action::Run : Action::Error) << shown;
    if (!c.error.empty()) continue;
    EXPECT_EQ(line.ShowFamily, c.family) << shown;
    EXPECT_EQ(line.ShowVariant, c.variant) << shown;
    EXPECT_EQ(line.ShowFrameSkipping, c.frameSkipping) << shown;
  }
}

// Installed: bin/../share/doc/pixbrook/guide.html; from a build folder: the source tree's.
TEST(HomePage, GuideInstalledBesideTheProgramElseInTheSourceTree) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  const fs::path root = dir.Path(), bin = root / "bin", source = root / "src/docs/guide.html";
  const fs::path installed = "../share/doc/pixbrook/guide.html";
  fs::create_directories(bin);
  fs::create_directories(source.parent_path());
  EXPECT_EQ(FindGuide(bin, installed, source), root / "share/doc/pixbrook/guide.html")
      << "neither exists: the installed path";
  std::ofstream(source) << "guide";
  EXPECT_EQ(FindGuide(bin, installed, source), source);
  fs::create_directories(root / "share/doc/pixbrook");
  std::ofstream(root / "share/doc/pixbrook/guide.html") << "guide";
  EXPECT_EQ(FindGuide(bin, installed, source), root / "share/doc/pixbrook/guide.html");
}

}  // namespace
}  // namespace pb
