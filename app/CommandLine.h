// The program's command line: --monitor N, --show WHAT, --list-monitors, --help, --version.
#pragma once
#include <string>
#include <vector>

namespace pb {

struct CommandLine {
  enum class Action { Run, Help, Version, ListMonitors, Error };
  Action Do = Action::Run;
  int Monitor = -1;  // the index of --monitor N (N - 1); -1 for the primary monitor
  // --show F,V opens that test at start, --show frame-skipping the frame-skipping test.
  int ShowFamily = 0, ShowVariant = 0;  // 0, 0 when no test is asked for
  bool ShowFrameSkipping = false;
  std::string Error;  // what was wrong, when Do is Error
};

// Reads the arguments after the program name. `--monitor N` and `--monitor=N` take a
// monitor number (1 upward, as --list-monitors shows them), `--show` and `--show=` a test;
// anything unknown is an error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage lines and the options, as --help prints them.
std::string CommandLineHelp();

}  // namespace pb
