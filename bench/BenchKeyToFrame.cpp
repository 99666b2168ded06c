// The program's own figure per test: from a key press to the frame handed to the window, without
// a display. The key runs through the program's handlers (ShowTest and the drawing); the frame
// is painted into screen-sized pixels as the window's surface presenter does (the test picture
// living in them). Compare with the full-frame fill yardstick.
#include <memory>
#include <string>

#include "Bench.h"
#include "BenchProgram.h"

namespace pb::bench {

namespace {

void BM_KeyToFrame(benchmark::State& state, int family, int variant) {
  const std::string what =
      "key to frame of test " + std::to_string(family) + "," + std::to_string(variant);
  auto program = std::make_unique<Program>();
  if (!program->Start(int(state.range(0)), int(state.range(1))))
    return Fail(state, what + ": start-up failed: " + program->desktop.Errors);
  program->state.CurrentTest = TestId(family, variant);
  program->form1.ShowTest();
  program->Present();
  for (auto _ : state) {
    program->PressKeyFor(family, variant);
    program->Present();
    benchmark::DoNotOptimize(program->window.Data());
  }
  if (program->state.CurrentTest != TestId(family, variant))
    return Fail(state, what + ": the key showed another test");
  CheckDrawn(state, program->form1.fond.Picture(), what, UnlikeColour(family, variant));
}

}  // namespace

// Every test of families 1 to 24, named BM_KeyToFrame/F<family>V<variant>/W/H.
void RegisterKeyToFrameBenchmarks() { RegisterPerTest("BM_KeyToFrame", BM_KeyToFrame); }

}  // namespace pb::bench
