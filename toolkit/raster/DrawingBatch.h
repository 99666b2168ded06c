// Fills and lines of text recorded in order, then drawn at once with the pixels the same calls
// give made one by one on the canvas. Drawing them together lets a screen of small lines use
// every core (the rows are split into bands, each band doing every step on its rows in order),
// and skips the rows of a step that a later opaque step paints over anyway. The canvas's
// picture keeps its size until the batch is drawn.
#pragma once
#include <memory>
#include <string>

#include "toolkit/raster/Canvas.h"
#include "toolkit/text/FontEngine.h"

namespace pb {

class DrawingBatch {
 public:
  explicit DrawingBatch(Canvas& canvas);
  ~DrawingBatch();
  DrawingBatch(const DrawingBatch&) = delete;
  DrawingBatch& operator=(const DrawingBatch&) = delete;

  // Canvas::FillRect with the canvas brush as it is now.
  void FillRect(int l, int t, int r, int b);
  // Canvas::TextOut with the canvas font and brush as they are now; the glyphs are laid out
  // here, on the caller's thread.
  void TextOut(int x, int y, const std::string& utf8);
  // Draws the steps recorded so far and forgets them.
  void Draw();

  struct Storage;  // the batch's memory, kept for the next one

 private:
  struct Glyph;
  struct Step;
  void DrawRows(const Step& step, int first, int end);

  Canvas& canvas_;
  // The glyphs laid out stay cached until the batch is drawn.
  FontEngine::Drawing keepGlyphs_;
  // The steps, their glyphs and tables; kept from one batch to the next on the same thread.
  std::unique_ptr<Storage> storage_;
};

}  // namespace pb
