// Placeholder drawings: these tests are not built yet.
#include "patterns/Patterns.h"

namespace pb {

void DrawFontTest(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }
void DrawBwFontTest(Canvas&, int) { throw NotBuiltError("this test is not built yet"); }

}  // namespace pb
