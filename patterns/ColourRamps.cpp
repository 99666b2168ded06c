// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawBlackToColorScale(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawBwToColorScale(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
