// The program's command line.
#include "app/CommandLine.h"

namespace pb {

namespace {

bool ParseMonitor(const std::string& text, int& out) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stoi(text);
  return true;
}

CommandLine Only(CommandLine::Action action) {
  CommandLine line;
  line.Do = action;
  return line;
}

CommandLine Failure(const std::string& text) {
  CommandLine line = Only(CommandLine::Action::Error);
  line.Error = text;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return Only(CommandLine::Action::Help);
    if (a == "--version") return Only(CommandLine::Action::Version);
    if (a == "--list-monitors") {
      line.Do = CommandLine::Action::ListMonitors;
    } else if (a == "--monitor" || a.starts_with("--monitor=")) {
      std::string value;
      if (a == "--monitor") {
        if (i + 1 == args.size()) return Failure("option '--monitor' needs a monitor number");
        value = args[++i];
      } else {
        value = a.substr(10);
      }
      if (!ParseMonitor(value, line.Monitor))
        return Failure("bad monitor number '" + value + "' (0 upward; see --list-monitors)");
    } else if (a.starts_with("-")) {
      return Failure("unknown option '" + a + "'");
    } else {
      return Failure("unexpected argument '" + a + "'");
    }
  }
  return line;
}

std::string CommandLineHelp() {
  return "usage: pixbrook [--monitor N]\n"
         "       pixbrook --list-monitors | --help | --version\n"
         "\n"
         "Full-screen display test patterns, drawn pixel for pixel.\n"
         "\n"
         "  --monitor N       open on monitor N instead of the primary monitor\n"
         "  --list-monitors   print each monitor: number, connector, size, refresh, primary\n"
         "  -h, --help        print this help\n"
         "  --version         print the version\n"
         "\n"
         "In the gallery, M moves Pixbrook to the next monitor and C starts the guided\n"
         "check-up (Return: looks right, F: fault seen, Backspace: back, Esc: end), which\n"
         "saves a report in Tarnwell/Pixbrook/Reports/ under the documents folder. In a test,\n"
         "L shows the loupe (arrow keys then move the pointer one pixel, Shift ten), P marks\n"
         "the pixel under the pointer and U removes the nearest mark.\n";
}

}  // namespace pb
