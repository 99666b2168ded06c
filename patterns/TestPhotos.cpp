// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawTestPhoto(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
