// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawSquarePattern(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawDotGrid(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawColoredCircle(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawLineGrid(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
