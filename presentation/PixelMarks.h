// The pixels the user marked during the run: each keeps its test, its place and the colour
// the test drew there.
#pragma once
#include <optional>
#include <vector>

#include "patterns/TestId.h"
#include "presentation/Report.h"

namespace pb {

class PixelMarks {
 public:
  // Adds a mark; false when that pixel of that test is marked already.
  bool Add(const PixelMark& mark);
  // Removes the mark of test nearest to (x, y) and returns it; none when test has no mark.
  // Of equally near marks the oldest goes.
  std::optional<PixelMark> RemoveNearest(TestId test, int x, int y);
  // The marks of one test, oldest first.
  std::vector<PixelMark> On(TestId test) const;
  const std::vector<PixelMark>& All() const { return marks_; }

 private:
  std::vector<PixelMark> marks_;
};

}  // namespace pb
