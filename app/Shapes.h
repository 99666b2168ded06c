// Anti-aliased painting of simple shapes (discs, strokes, boxes, triangles, arcs) for the
// program's own pictures: button glyphs, arrows, frame and toggles.
#pragma once
#include <functional>

#include "toolkit/raster/Bitmap.h"

namespace pb::shapes {

// Whether the point (in pixel units; pixel (x, y) spans x..x+1) lies inside the shape.
using Region = std::function<bool(double x, double y)>;

Region Disc(double cx, double cy, double radius);
// A stroke of the given width with round ends from (x1, y1) to (x2, y2).
Region Stroke(double x1, double y1, double x2, double y2, double width);
Region Box(double left, double top, double right, double bottom);
Region RoundedBox(double left, double top, double right, double bottom, double radius);
Region Triangle(double x1, double y1, double x2, double y2, double x3, double y3);
// A ring of the given width along the circle, between two angles in degrees (0 = right,
// 90 = down, counted clockwise on the screen).
Region Arc(double cx, double cy, double radius, double width, double fromDeg, double toDeg);
Region Union(std::vector<Region> parts);
Region Minus(Region a, Region b);

// Fraction of the pixel (x, y) that the region covers, from 4 x 4 samples.
double Coverage(const Region& region, int x, int y);

// Blends colour over the bitmap by each pixel's coverage.
void Paint(Bitmap& target, const Region& region, TColor colour);
// Paints with a colour that varies from top to bottom across [top, bottom).
void PaintVertical(Bitmap& target, const Region& region, TColor topColour, TColor bottomColour,
                   int top, int bottom);
// Sets every pixel the region does not touch at all to colour.
void FillOutside(Bitmap& target, const Region& region, TColor colour);

// Linear mix of two colours, t = 0 gives a, 1 gives b.
TColor Mix(TColor a, TColor b, double t);

}  // namespace pb::shapes
