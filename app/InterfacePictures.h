// The program's own pictures, drawn in code: tool-bar and panel-header backgrounds, button
// glyph strips, edge arrows, the hover frame and the toggles.
#pragma once
#include <string>

#include "presentation/Navigation.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

constexpr TColor kPageColour = 0x00222120;    // gallery pages and panels
constexpr TColor kAccentColour = 0x0039CABF;  // values, hover rim, frame, toggles on
constexpr TColor kKeyColour = 0x00FF00FF;     // left out of transparent pictures

enum class Glyph {
  BlueSquare,
  ChevronLeft,
  ChevronRight,
  LetterI,
  EqualsSign,
  QuestionMark,
  Cross
};

// A light gradient for the tool bar and the panel headers (their titles are dark).
Bitmap HeaderBackground(int width, int height);
// The 2-pixel line along the tool bar's bottom edge.
Bitmap BottomLine(int width);
// The pictures below are drawn on first use and kept for the run.

// Four 40 x 40 states side by side (normal, hover, pressed, disabled): a dark disc with the
// glyph; the corners are kKeyColour.
const Bitmap& GlyphStrip(Glyph glyph);
// 64 x 100 (left, right) or 100 x 64 (up, down); kKeyColour around the arrow.
const Bitmap& ArrowPicture(Arrow arrow);
// 116 x 116: an accent square with rounded corners on the page colour.
const Bitmap& FramePicture();
// 22 x 22 toggle on the panel colour.
const Bitmap& TogglePicture(bool on);

}  // namespace pb
