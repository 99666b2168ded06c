// A rectangular push button with a text caption, a keyboard-focus frame and hover and
// pressed looks; reports clicks through OnClick.
#pragma once
#include <string>

#include "toolkit/text/Font.h"
#include "toolkit/ui/PressableControl.h"

namespace pb {

class PushButton : public PressableControl {
 public:
  explicit PushButton(Control* parent = nullptr) : PressableControl(parent) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& utf8);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  // The focused button is the one the keyboard answers with; it wears a frame.
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);

  // Face colours: normal, under the pointer, pressed; frame and text colours.
  static constexpr TColor kFace = 0x00403C38, kHoverFace = 0x00585450, kPressedFace = 0x00282624;
  static constexpr TColor kFrame = 0x00F0F0F0, kBorder = 0x00706C68;

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
  bool Opaque() const override { return true; }

 private:
  std::string caption_;
  TFont font_;
  bool focused_ = false;
};

}  // namespace pb
