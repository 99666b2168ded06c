// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawLevelScale(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawGradientLines(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawLevelGrid(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
