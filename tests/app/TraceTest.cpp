// The timing log: one line per screen, written when its frame is handed on.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Trace.h"
#include "toolkit/platform/Application.h"

namespace pb {
namespace {

std::string Written(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
  return text;
}

FrameTiming Timing(std::int64_t composed, std::int64_t handed) {
  FrameTiming t;
  t.ComposedMs = composed;
  t.HandedMs = handed;
  t.PresentedMs = handed + 9;
  return t;
}

TEST(Trace, OneLinePerScreenWithItsFourTimes) {
  std::FILE* f = std::tmpfile();
  Trace trace(f, false);
  trace.Start(100);
  trace.Screen("gallery 0", 150);
  trace.Frame(Timing(160, 161));
  trace.Frame(Timing(200, 201));  // a frame with no new screen logs nothing
  trace.Input(1000);
  trace.Input(1005);  // the last input before the screen counts
  trace.Screen("test 3,3", 1009);
  trace.Input(1011);
  trace.Frame(Timing(1012, 1013));
  trace.Note("error-box Text");
  EXPECT_EQ(Written(f),
            "start main=100\n"
            "screen gallery 0 input=100 drawn=150 composed=160 handed=161\n"
            "screen test 3,3 input=1005 drawn=1009 composed=1012 handed=1013\n"
            "error-box Text\n");
  std::fclose(f);
}

}  // namespace
}  // namespace pb
