// Text output on the canvas (placeholder until the font renderer lands).
#include "toolkit/Canvas.h"

namespace pb {

void Canvas::TextOut(int, int, const std::string&) {}
int Canvas::TextWidth(const std::string&) { return 0; }
int Canvas::TextHeight(const std::string&) { return 0; }

}  // namespace pb
