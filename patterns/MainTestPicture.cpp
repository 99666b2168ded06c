// Placeholder drawing: not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawMainTestPicture(Canvas&) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
