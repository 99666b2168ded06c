// Canvas primitives. First, plain implementation; the fast paths come later.
#include "toolkit/Canvas.h"

#include <cmath>
#include <cstdlib>

namespace pb {

namespace {

void PlotPen(Bitmap& b, const TPen& pen, int x, int y) {
  if (pen.Style == PenStyle::Clear) return;
  if (pen.Width <= 1) {
    b.SetPixel(x, y, pen.Color);
    return;
  }
  int lo = -(pen.Width / 2), hi = lo + pen.Width;
  for (int dy = lo; dy < hi; ++dy)
    for (int dx = lo; dx < hi; ++dx) b.SetPixel(x + dx, y + dy, pen.Color);
}

}  // namespace

void Canvas::LineTo(int x, int y) {
  int x0 = PenPos.X, y0 = PenPos.Y;
  int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (!(x0 == x && y0 == y)) {
    PlotPen(*target_, Pen, x0, y0);
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
  PenPos = {x, y};
}

void Canvas::FillRect(const Rect& r) {
  if (Brush.Style == BrushStyle::Clear) return;
  Rect c = r.Intersect(target_->Bounds());
  for (int y = c.Top; y < c.Bottom; ++y)
    for (int x = c.Left; x < c.Right; ++x) {
      if (Brush.Style == BrushStyle::DiagCross && (x + y) % 8 != 0 && (x - y + 8192) % 8 != 0)
        continue;
      target_->SetPixel(x, y, Brush.Color);
    }
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  FillRect(l + 1, t + 1, r - 1, b - 1);
  if (Pen.Style == PenStyle::Clear) return;
  MoveTo(l, t);
  LineTo(r - 1, t);
  LineTo(r - 1, b - 1);
  LineTo(l, b - 1);
  LineTo(l, t);
}

void Canvas::Ellipse(int l, int t, int r, int b) {
  double cx = (l + r - 1) / 2.0, cy = (t + b - 1) / 2.0;
  double rx = (r - l - 1) / 2.0, ry = (b - t - 1) / 2.0;
  if (rx <= 0 || ry <= 0) return;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) {
      double nx = (x - cx) / rx, ny = (y - cy) / ry;
      double d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      double inner = (std::abs(x - cx) + 1) / rx, innery = (std::abs(y - cy) + 1) / ry;
      bool edge = inner * inner + ny * ny > 1.0 || nx * nx + innery * innery > 1.0;
      if (edge && Pen.Style != PenStyle::Clear)
        target_->SetPixel(x, y, Pen.Color);
      else if (Brush.Style != BrushStyle::Clear)
        target_->SetPixel(x, y, Brush.Color);
    }
}

void Canvas::Draw(int x, int y, const Bitmap& src) {
  CopyRect({x, y, x + src.Width(), y + src.Height()}, src, src.Bounds());
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& src, ScaleFilter filter) {
  CopyRect(dest, src, src.Bounds(), filter);
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& src, const Rect& s, ScaleFilter) {
  if (dest.Empty() || s.Empty()) return;
  Rect c = dest.Intersect(target_->Bounds());
  for (int y = c.Top; y < c.Bottom; ++y) {
    int sy = s.Top + int((long long)(y - dest.Top) * s.Height() / dest.Height());
    for (int x = c.Left; x < c.Right; ++x) {
      int sx = s.Left + int((long long)(x - dest.Left) * s.Width() / dest.Width());
      if (sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height())
        target_->Row(y)[x] = src.Row(sy)[sx];
    }
  }
}

void Canvas::PlgBlt(const Point pts[3], const Bitmap& src, const Rect& s) {
  double ux = pts[1].X - pts[0].X, uy = pts[1].Y - pts[0].Y;
  double vx = pts[2].X - pts[0].X, vy = pts[2].Y - pts[0].Y;
  double det = ux * vy - uy * vx;
  if (det == 0 || s.Empty()) return;
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x) {
      double px = x + 0.5 - pts[0].X, py = y + 0.5 - pts[0].Y;
      double a = (px * vy - py * vx) / det, bb = (ux * py - uy * px) / det;
      if (a < 0 || a >= 1 || bb < 0 || bb >= 1) continue;
      int sx = s.Left + int(a * s.Width()), sy = s.Top + int(bb * s.Height());
      if (sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height())
        target_->Row(y)[x] = src.Row(sy)[sx];
    }
}

}  // namespace pb
