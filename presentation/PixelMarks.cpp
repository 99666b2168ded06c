// Pixel marks: added once per pixel and test, removed by nearness.
#include "presentation/PixelMarks.h"

#include <algorithm>
#include <cstdint>

namespace pb {

namespace {

// Keeps the marks in one vector in the order they were added. Adding refuses a second mark with
// the same family, variant and pixel, while removing and listing look only at marks that OnTest
// matches to the given test.
bool OnTest(const PixelMark& m, TestId test) {
  return m.Family == test.Family() && m.Variant == test.Variant();
}

}  // namespace

bool PixelMarks::Add(const PixelMark& mark) {
  bool marked = std::any_of(marks_.begin(), marks_.end(), [&mark](const PixelMark& m) {
    return m.Family == mark.Family && m.Variant == mark.Variant && m.X == mark.X && m.Y == mark.Y;
  });
  if (!marked) marks_.push_back(mark);
  return !marked;
}

std::optional<PixelMark> PixelMarks::RemoveNearest(TestId test, int x, int y) {
  auto nearest = marks_.end();
  std::int64_t best = 0;
  for (auto m = marks_.begin(); m != marks_.end(); ++m) {
    if (!OnTest(*m, test)) continue;
    // Squared in 64 bits, since a 32-bit int would overflow from a distance of 46341 pixels on.
    std::int64_t dx = m->X - x, dy = m->Y - y, d = dx * dx + dy * dy;
    // The strict comparison keeps the earlier of two equally near marks.
    if (nearest == marks_.end() || d < best) nearest = m, best = d;
  }
  if (nearest == marks_.end()) return std::nullopt;
  // Copied first, because erase invalidates the iterator.
  PixelMark removed = *nearest;
  marks_.erase(nearest);
  return removed;
}

std::vector<PixelMark> PixelMarks::On(TestId test) const {
  std::vector<PixelMark> on;
  for (const PixelMark& m : marks_)
    if (OnTest(m, test)) on.push_back(m);
  return on;
}

}  // namespace pb
