// pixbrook-cli: renders tests to PNG files and lists the catalogue, without a window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/Complain.h"
#include "cli/EdidCommands.h"
#include "cli/ReportCommand.h"
#include "patterns/Catalogue.h"
#include "patterns/Patterns.h"
#include "toolkit/base/Diagnostics.h"
#include "toolkit/base/System.h"
#include "toolkit/imagefile/PngFile.h"
#include "toolkit/text/FontEngine.h"
#include "touchsound/TouchSoundRender.h"

namespace {

// Largest width or height accepted. At 16384x16384 the 32-bit pixels alone take 1 GiB, so running
// out of memory is an expected failure in Render.
constexpr int kMaxSide = 16384;

int Fail(const std::string& message) { return pb::Complain(message); }

const char kUsage[] =
    "usage: pixbrook-cli render FAMILY VARIANT WIDTHxHEIGHT OUT.png [--dpi N]\n"
    "       pixbrook-cli list\n"
    "       pixbrook-cli edid FILE\n"
    "       pixbrook-cli info [--monitor N]\n"
    "       pixbrook-cli report FILE.json\n"
    "       pixbrook-cli --help | --version\n";

const char kHelp[] =
    "Draws Pixbrook's tests and shows monitor information without a window.\n"
    "\n"
    "  render   what a WIDTHxHEIGHT screen shows right after test FAMILY (1 to 25),\n"
    "           VARIANT (0 to 6) is drawn, as a 24-bit PNG; OUT.png '-' is standard output;\n"
    "           --dpi N: on a monitor at N logical DPI (96 times its scale; default 96)\n"
    "  list     every test: family, variant, title\n"
    "  edid     the thirteen EDID rows decoded from FILE (raw bytes or hex text)\n"
    "  info     the nineteen rows of the information panel for monitor N (default: the\n"
    "           primary monitor), the EDID's and the mode's refresh rates, and how its\n"
    "           DRM connector was found\n"
    "  report   the summary line of a check-up report's JSON file\n"
    "\n"
    "Errors: one line on standard error, exit status 2, no partial output file.\n";

// The same forms as kUsage but on a single line, because an error is one line on standard error;
// kUsage is for --help.
int Usage() {
  return Fail(
      "usage: pixbrook-cli render FAMILY VARIANT WIDTHxHEIGHT OUT.png [--dpi N] | "
      "pixbrook-cli list | pixbrook-cli edid FILE | pixbrook-cli info [--monitor N] | "
      "pixbrook-cli report FILE.json | pixbrook-cli --help");
}

// Parses a whole decimal number in [lo, hi]; rejects signs, blanks and trailing text.
bool ParseInt(const std::string& s, int lo, int hi, int& out) {
  // Nine digits at most keep the value within int, so strtol cannot overflow. Leading zeros pass
  // ("007" is 7), but ten characters are refused whatever their value. out is written only on
  // success.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  long v = std::strtol(s.c_str(), nullptr, 10);
  if (v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// Splits at the first 'x': "1920x1080" gives 1920 and 1080, while "x1080" fails on its empty width
// and "10x20x30" on the second 'x' left in its height. When the height fails, w may already be
// set, so use neither value after false.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(s.substr(0, x), 1, kMaxSide, w) && ParseInt(s.substr(x + 1), 1, kMaxSide, h);
}

// The whole PNG is made before the first byte goes out, so a failure writes nothing.
int WriteToStandardOutput(const pb::Bitmap& screen) {
  std::vector<unsigned char> png;
  std::string error;
  if (!pb::EncodePng(screen, png, error)) return Fail(error);
  // The count written is not looked at here; the outcome is taken from StandardOutputError, where
  // an empty text means success.
  std::fwrite(png.data(), 1, png.size(), stdout);
  const std::string failure = pb::StandardOutputError();
  return failure.empty() ? 0 : Fail(failure);
}

int Render(const std::vector<std::string>& args) {
  // args[0] is the command's own name, so five entries are render and its four operands, and seven
  // add --dpi and its number. The option is accepted only at the end.
  if (args.size() != 5 && (args.size() != 7 || args[5] != "--dpi")) return Usage();
  // Only dpi has a default. The other four hold no value until their parse succeeds, and each
  // failed parse returns before they are read.
  int family, variant, w, h, dpi = 96;
  if (!ParseInt(args[1], pb::TestId::kFirstFamily, pb::TestId::kLastFamily, family))
    return Fail("unknown family '" + args[1] + "' (1 to 25)");
  if (!ParseInt(args[2], 0, pb::TestId::kLastVariant, variant))
    return Fail("unknown variant '" + args[2] + "' (0 to 6)");
  if (!ParseSize(args[3], w, h))
    return Fail("bad size '" + args[3] + "' (WIDTHxHEIGHT, 1x1 to 16384x16384)");
  if (args.size() == 7 && !ParseInt(args[6], 24, 960, dpi))
    return Fail("bad DPI '" + args[6] + "' (24 to 960)");
  // Drawing and encoding both need memory in proportion to the screen.
  try {
    const pb::TestId test(family, variant);
    // Touch tests have a renderer of their own that takes no DPI, so for them --dpi is checked for
    // range but has no effect on the picture.
    const pb::Bitmap screen = test.Family() == pb::TestId::kTouchSoundFamily
                                  ? pb::RenderTouchSoundTest(variant, w, h)
                                  : pb::RenderTest(test, w, h, dpi);
    std::string error;
    // The name "-" never reaches WritePng, so no file of that name is made.
    if (args[4] == "-") return WriteToStandardOutput(screen);
    if (!pb::WritePng(args[4], screen, error)) return Fail(error);
    return 0;
  } catch (const pb::NotBuiltError& e) {
    return Fail("test " + args[1] + " " + args[2] + " cannot be rendered: " + e.what());
  } catch (const std::bad_alloc&) {
    // Caught here rather than left to Run, whose message could not name the size that was asked
    // for.
    return Fail("not enough memory for a " + args[3] + " screen");
  }
}

int List(const std::vector<std::string>& args) {
  if (args.size() != 1) return Usage();
  // One line per family and variant, separated by tabs. Every combination is listed, without
  // trying whether it can be rendered.
  pb::TestTitles titles;
  for (int f = pb::TestId::kFirstFamily; f <= pb::TestId::kLastFamily; ++f)
    for (int v = 0; v < pb::TestId::kVariants; ++v)
      std::cout << f << "\t" << v << "\t" << titles(f, v) << "\n";
  return 0;
}

// Runs one command; its status.
int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  // Help and version must be tested before the check for a leading dash below, which would refuse
  // them as unknown options.
  if (args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage << "\n" << kHelp;
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "pixbrook-cli " << PIXBROOK_VERSION << "\n";
    return 0;
  }
  if (args[0].starts_with("-"))
    return Fail("unknown option '" + args[0] + "'; see pixbrook-cli --help");
  // bad_alloc derives from std::exception, so its handler has to come first to give the plainer
  // message. Exceptions a command lets out thus still end as one line and status 2.
  try {
    if (args[0] == "render") return Render(args);
    if (args[0] == "list") return List(args);
    if (args[0] == "edid") return pb::EdidCommand(args);
    if (args[0] == "info") return pb::InfoCommand(args);
    if (args[0] == "report") return pb::ReportCommand(args);
  } catch (const std::bad_alloc&) {
    return Fail("not enough memory");
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  // Reached when the first argument names no command.
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  pb::GuardStandardStreams();
  // Set before any command can draw text. Warnings go to standard error, so they cannot mix with a
  // PNG being written to standard output.
  pb::FontEngine::SetSharedWarn(
      [](const std::string& m) { std::cerr << "pixbrook-cli: " << pb::PrintableText(m) << "\n"; });
  // The program's name is dropped, so args[0] is the command.
  const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
  // A failed command has already printed its line; returning now avoids a second one.
  if (status != 0) return status;
  // Output that never reached standard output (a full disk, a closed pipe) is a failure too.
  const std::string error = pb::StandardOutputError();
  return error.empty() ? 0 : Fail(error);
}
