// A control that shows one line of text in its font, on its colour or transparent.
#pragma once
#include <string>

#include "toolkit/text/Font.h"
#include "toolkit/ui/Control.h"

namespace pb {

enum class TAlignment { LeftJustify, RightJustify, Center };

class Label : public Control {
 public:
  explicit Label(Control* parent = nullptr);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& utf8);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // Background colour, drawn when not transparent.
  TColor Color() const { return colour_; }
  void SetColor(TColor colour);
  // Transparent: only the text is drawn, over whatever lies beneath.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Where the text sits across the control's width; it always starts at the top.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Auto-sized (the default): width and height follow the text whenever caption or font change.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
  bool Opaque() const override { return !transparent_; }

 private:
  void FitToText();

  std::string caption_;
  TFont font_;
  TColor colour_ = 0x00F0F0F0;
  bool transparent_ = false;
  TAlignment alignment_ = TAlignment::LeftJustify;
  bool autoSize_ = true;
};

}  // namespace pb
