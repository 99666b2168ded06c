// The program's command line.
#include "app/CommandLine.h"

#include "patterns/TestId.h"
#include "toolkit/base/Diagnostics.h"
#include "toolkit/display/Monitors.h"

namespace pb {

namespace {

// A whole number of at most four digits.
bool ParseDigits(const std::string& text, int& out) {
  // The length limit and the digit check together keep std::stoi from throwing: the largest value
  // it can meet is 9999. Leading zeros pass, so "007" gives 7, while a sign or a space is refused.
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stoi(text);
  return true;
}

// "F,V" with a valid test, or "frame-skipping".
bool ParseShow(const std::string& text, CommandLine& line) {
  // The assignment is also the return value, so this sets the flag and reports success at once;
  // the family and variant stay as they were.
  if (text == "frame-skipping") return line.ShowFrameSkipping = true;
  const std::size_t comma = text.find(',');
  int family = 0, variant = 0;
  // The tests run left to right, so substr is reached only once a comma is known to exist. The
  // split is at the first comma: "23,0" gives 23 and 0, while "23,0,1" leaves "0,1" as the variant
  // and fails on its comma. On failure line is unchanged.
  if (comma == std::string::npos || !ParseDigits(text.substr(0, comma), family) ||
      !ParseDigits(text.substr(comma + 1), variant) || !TestId::IsValid(family, variant))
    return false;
  line.ShowFamily = family;
  line.ShowVariant = variant;
  return true;
}

// The value of an option given as `--name VALUE` or `--name=VALUE`; false when it is missing.
bool OptionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value) {
  // The callers pass an argument that is either name itself or name followed by '=', so size() + 1
  // skips both. For "--monitor=2" that is substr(10), "2". "--monitor=" yields an empty value and
  // still returns true, which leaves judging it to the caller.
  if (args[i] != name) {
    value = args[i].substr(name.size() + 1);
    return true;
  }
  if (i + 1 == args.size()) return false;
  // Advancing the caller's index makes the loop in ParseCommandLine pass over the value. The next
  // argument is taken whatever it looks like: "--show --help" reads "--help" as a test and ends as
  // a bad test.
  value = args[++i];
  return true;
}

CommandLine Only(CommandLine::Action action) {
  // Starting from a fresh CommandLine drops whatever earlier options had set.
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
    // Help and version return at once, so arguments after them are not checked, but a mistake
    // before them has already been returned as an error.
    if (a == "--help" || a == "-h") return Only(CommandLine::Action::Help);
    if (a == "--version") return Only(CommandLine::Action::Version);
    if (a == "--list-monitors") {
      // The loop goes on after this option, so a bad argument later still turns the result into an
      // error.
      line.Do = CommandLine::Action::ListMonitors;
    } else if (a == "--monitor" || a.starts_with("--monitor=")) {
      std::string value;
      if (!OptionValue(args, i, "--monitor", value))
        return Failure("option '--monitor' needs a monitor number");
      if (!ParseMonitorNumber(value, line.Monitor))
        return Failure("bad monitor number '" + PrintableText(value) +
                       "' (1 upward; see --list-monitors)");
    } else if (a == "--show" || a.starts_with("--show=")) {
      std::string value;
      if (!OptionValue(args, i, "--show", value))
        return Failure("option '--show' needs a test (FAMILY,VARIANT or frame-skipping)");
      if (!ParseShow(value, line))
        return Failure("bad test '" + PrintableText(value) +
                       "' (FAMILY,VARIANT such as 23,0, or frame-skipping)");
    } else if (a.starts_with("-")) {
      return Failure("unknown option '" + PrintableText(a) + "'");
    } else {
      return Failure("unexpected argument '" + PrintableText(a) + "'");
    }
  }
  return line;
}

std::string CommandLineHelp() {
  return "usage: pixbrook [--monitor N] [--show FAMILY,VARIANT | --show frame-skipping]\n"
         "       pixbrook --list-monitors | --help | --version\n"
         "\n"
         "Full-screen display test patterns, drawn pixel for pixel.\n"
         "\n"
         "  --monitor N       open on monitor N instead of the primary monitor\n"
         "  --show F,V        open test F,V at start (see pixbrook-cli list)\n"
         "  --show frame-skipping   open the frame-skipping test at start\n"
         "  --list-monitors   print each monitor: number, connector, size, refresh, primary\n"
         "  -h, --help        print this help\n"
         "  --version         print the version\n"
         "\n"
         "In the gallery, M moves Pixbrook to the next monitor and C starts the guided\n"
         "check-up (Return: looks right, F: fault seen, Backspace: back, Esc: end), which\n"
         "saves a report in Tarnwell/Pixbrook/Reports/ under the documents folder. In a test,\n"
         "L shows the loupe (arrow keys then move the pointer one pixel, Shift ten), P marks\n"
         "the pixel under the pointer and U removes the nearest mark. In a persistence test V\n"
         "moves the squares once per refresh; R shows the frame-skipping test.\n";
}

}  // namespace pb
