// The loupe and the pixel marks, from the key to the frame handed to the window: showing and
// hiding the loupe (L), moving it a pixel (an arrow key), adding and removing a mark (P, U).
#include <memory>
#include <string>

#include "Bench.h"
#include "BenchProgram.h"

namespace pb::bench {

namespace {

// Each iteration presses one key of the pair in turn and paints the frame.
void KeysToFrames(benchmark::State& state, Key first, Key second, bool loupe) {
  auto program = std::make_unique<Program>();
  if (!program->Start(int(state.range(0)), int(state.range(1))))
    return Fail(state, "start-up failed: " + program->desktop.Errors);
  program->state.CurrentTest = TestId(3, 3);
  program->form1.ShowTest();
  program->router.MouseMove(program->state.ScreenWidth / 2, program->state.ScreenHeight / 2);
  if (loupe) program->router.KeyDown(KeyEvent{Key::L, {}});
  program->Present();
  bool odd = false;
  for (auto _ : state) {
    program->router.KeyDown(KeyEvent{odd ? second : first, {}});
    program->Present();
    odd = !odd;
    benchmark::DoNotOptimize(program->window.Data());
  }
  if (program->state.CurrentTest != TestId(3, 3)) Fail(state, "a key stepped to another test");
  CheckDrawn(state, program->window, "the frame");
}

void BM_Inspection_LoupeShowHide(benchmark::State& state) {
  KeysToFrames(state, Key::L, Key::L, false);
}
void BM_Inspection_LoupeMove(benchmark::State& state) {
  KeysToFrames(state, Key::Right, Key::Left, true);
}
void BM_Inspection_MarkAddRemove(benchmark::State& state) {
  KeysToFrames(state, Key::P, Key::U, false);
}

BENCHMARK(BM_Inspection_LoupeShowHide)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inspection_LoupeMove)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inspection_MarkAddRemove)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace pb::bench
