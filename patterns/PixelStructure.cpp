// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawSolidColor(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawMoire(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawVerticalLines1px(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawAlternateDots(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawVerticalLines2px(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawPixelPairs(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
