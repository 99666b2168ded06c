// Text from outside made printable: every control character (C0, DEL, C1) and every byte that
// is not UTF-8 becomes U+FFFD; everything else stays as it is.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/base/Diagnostics.h"
#include "toolkit/display/Monitors.h"

namespace pb {
namespace {

TEST(PrintableText, ControlCharactersAndStrayBytesAreReplaced) {
  const std::string r = "\uFFFD";
  struct Case {
    std::string In, Out;
    bool KeepLineBreaks;
  } cases[] = {
      {"plain é – ü €😀", "plain é – ü €😀", false},
      {std::string("a\x1B[2Jb\0c\x7F\t", 10), "a" + r + "[2Jb" + r + "c" + r + r, false},
      {"\u0085\u009B31m\u009F\u00A0", r + r + "31m" + r + "\u00A0", false},  // C1 as UTF-8
      {"\x9B"
       "31m\xC2",
       r + "31m" + r, false},                              // C1 as a raw byte; a cut sequence
      {"\xED\xA0\x80\xC0\xAF", r + r + r + r + r, false},  // a surrogate, an overlong '/'
      {"one\ntwo\r\n", "one" + r + "two" + r + r, false},
      {"one\ntwo\r\n", "one\ntwo" + r + "\n", true},
      {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.In, c.KeepLineBreaks), c.Out) << c.In;
}

// The monitor list numbers from 1 and keeps its tabs between fields; a name from the window system
// is echoed printable.
TEST(PrintableText, TheMonitorListShowsNamesPrintable) {
  MonitorFacts m;
  m.Index = 1, m.Name = "DP-1\x1B]2;x\x07\n", m.Width = 1920, m.Height = 1080, m.RefreshHz = 60;
  EXPECT_EQ(MonitorLine(m), "2\tDP-1\uFFFD]2;x\uFFFD\uFFFD\t1920x1080\t60 Hz");
}

}  // namespace
}  // namespace pb
