// Placeholder drawing: not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawLevelSteps(Canvas&, int, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
