// Layout and keyboard handling of the toolkit's message box. Sizes follow one font size taken
// from the screen's height, so the box fits screens from a few hundred pixels up.
#include "toolkit/ui/MessageDialog.h"

#include <algorithm>

#include "toolkit/raster/Canvas.h"
#include "toolkit/text/TextWrap.h"

namespace pb {

namespace {

// The constructor chooses the possible results, and Build derives the measures from one font size,
// wraps the text and creates the labels and buttons. Results, captions and buttons share one
// index, so a button's number is all that Answer needs. Clicks and keys both end in result_, where
// the first answer stands. The box does not hide itself on an answer; whoever runs it watches for
// the result.
TFont DialogFont(int pixels, bool bold) {
  TFont f;
  f.Name = "Tahoma";
  f.Size = pixels;
  f.PixelsPerInch = 72;  // the size is in pixels
  f.Bold = bold;
  f.Color = MessageDialog::kText;
  f.Antialiased = true;
  return f;
}

// Cuts line until it and the ellipsis fit width.
std::string WithEllipsis(std::string line, int width, Canvas& canvas) {
  // The ellipsis is measured along with the line. If even the ellipsis alone is too wide, the loop
  // ends on the empty line and it is returned anyway.
  while (!line.empty() && canvas.TextWidth(line + "...") > width) {
    // Steps back over UTF-8 continuation bytes so that a character goes as a whole: for a final C3
    // A9 the cut moves from A9 to C3 and both bytes are erased.
    std::size_t cut = line.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.erase(cut);
  }
  return line + "...";
}

}  // namespace

struct MessageDialog::Metrics {
  int font, pad, line, buttonW, buttonH, gap, strip;
};

MessageDialog::MessageDialog(const std::string& title, const std::string& text,
                             DialogButtons buttons, int screenWidth, int screenHeight, int scale) {
  // The order here must match the captions in Build, since a button's index selects its result.
  if (buttons == DialogButtons::YesNo) {
    results_ = {DialogResult::Yes, DialogResult::No};
    cancel_ = DialogResult::No;
  } else if (buttons == DialogButtons::OkDontAskAgain) {
    // cancel_ keeps its default, so Escape answers Ok here and does not choose the second button.
    results_ = {DialogResult::Ok, DialogResult::DontAskAgain};
  } else {
    results_ = {DialogResult::Ok};
  }
  // The lower limits keep the layout arithmetic workable; a scale of 0 would otherwise be a
  // divisor in Build.
  Build(title, text, buttons, std::max(screenWidth, 64), std::max(screenHeight, 64),
        std::max(scale, 1));
  OnKeyDown = [this](const KeyEvent& e) { KeyDown(e); };
}

void MessageDialog::Build(const std::string& title, const std::string& text, DialogButtons buttons,
                          int sw, int sh, int scale) {
  // Nothing is drawn on this bitmap; the canvas needs one to measure text.
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  Metrics m{};
  m.font = std::clamp(sh / scale / 40, 11, 16) * scale;
  canvas.Font = DialogFont(m.font, false);
  m.pad = m.font;
  m.line = canvas.TextHeight("Ag");
  m.buttonH = m.line + m.font;
  m.gap = m.font;
  m.strip = m.line + m.font / 2 * 2;
  std::vector<std::string> captions =
      buttons == DialogButtons::YesNo            ? std::vector<std::string>{"Yes", "No"}
      : buttons == DialogButtons::OkDontAskAgain ? std::vector<std::string>{"OK", "Don't ask again"}
                                                 : std::vector<std::string>{"OK"};
  // The buttons share one width, that of the widest caption plus padding, but at least five font
  // sizes.
  m.buttonW = 5 * m.font;
  for (const std::string& c : captions)
    m.buttonW = std::max(m.buttonW, canvas.TextWidth(c) + 2 * m.font);
  int rowW = int(captions.size()) * m.buttonW + int(captions.size() - 1) * m.gap;

  // The text may use the screen's width less a margin each side, up to a comfortable measure.
  int margin = std::min(m.font, sw / 20);
  // With font 11 on a screen 320 wide the margin is 11, so 320 - 22 - 22 - 2 = 274 pixels remain.
  // With font 16 on 1920 the limit of 36 * 16 = 576 applies.
  int maxText = std::max(std::min(sw - 2 * margin - 2 * m.pad - 2, 36 * m.font), 8);
  lines_ = WrapText(text, maxText, [&](const std::string& s) { return canvas.TextWidth(s); });
  // The three pads lie above the text, between text and buttons, and below the buttons; the 2 is
  // the border.
  int fixedH = 2 + m.strip + 3 * m.pad + m.buttonH;
  int maxLines = std::max((sh - fixedH) / m.line, 1);
  if (int(lines_.size()) > maxLines) {
    lines_.resize(maxLines);
    // The last kept line gets the ellipsis even if it would fit whole, because text after it was
    // dropped.
    lines_.back() = WithEllipsis(lines_.back(), maxText, canvas);
  }
  // Starting from the button row keeps the box wide enough for the buttons when the text is short.
  int textW = rowW;
  for (const std::string& l : lines_) textW = std::max(textW, canvas.TextWidth(l));
  int w = std::min(textW + 2 * m.pad + 2, sw);
  int h = std::min(fixedH + int(lines_.size()) * m.line, sh);
  SetBounds((sw - w) / 2, (sh - h) / 2, w, h);
  SetColor(PushButton::kBorder);
  body_.SetColor(kBody);
  body_.SetBounds(1, 1, w - 2, h - 2);

  strip_.SetColor(kTitleStrip);
  strip_.SetBounds(0, 0, w - 2, m.strip);
  title_.SetFont(DialogFont(m.font, true));
  title_.SetColor(kTitleStrip);
  title_.SetCaption(title);
  title_.SetPosition(m.pad, m.font / 2);

  int y = m.strip + m.pad;
  for (const std::string& l : lines_) {
    auto label = std::make_unique<Label>(&body_);
    // The canvas still holds the plain font the lines were wrapped with, so the drawn widths match
    // the measured ones.
    label->SetFont(canvas.Font);
    label->SetColor(kBody);
    label->SetCaption(l);
    label->SetPosition(m.pad, y);
    labels_.push_back(std::move(label));
    y += m.line;
  }
  int x = (w - 2 - rowW) / 2;
  y += m.pad;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto button = std::make_unique<PushButton>(&body_);
    button->SetFont(canvas.Font);
    button->SetCaption(captions[i]);
    button->SetBounds(x, y, m.buttonW, m.buttonH);
    // The index is captured by value, as the loop variable is gone by the time of a click.
    button->OnClick = [this, i] { Answer(int(i)); };
    buttons_.push_back(std::move(button));
    x += m.buttonW + m.gap;
  }
  // focus_ starts at 0, so the first button must carry the focus mark for the two to agree.
  buttons_.front()->SetFocused(true);
}

void MessageDialog::Answer(int index) {
  if (result_ == DialogResult::None) result_ = results_[std::size_t(index)];
}

void MessageDialog::MoveFocus(int by) {
  int n = int(buttons_.size());
  buttons_[std::size_t(focus_)]->SetFocused(false);
  // The remainder of a negative number is negative in C++, hence the added n: from 0 by -1 with
  // two buttons, -1 + 2 gives 1.
  focus_ = ((focus_ + by) % n + n) % n;
  buttons_[std::size_t(focus_)]->SetFocused(true);
}

void MessageDialog::KeyDown(const KeyEvent& e) {
  switch (e.Code) {
    case Key::Enter:
    case Key::Space: Answer(focus_); break;
    case Key::Escape:
      if (result_ == DialogResult::None) result_ = cancel_;
      break;
    case Key::Left:
    case Key::Up: MoveFocus(-1); break;
    case Key::Right:
    case Key::Down: MoveFocus(1); break;
    case Key::Tab: MoveFocus(e.Modifiers.Shift ? -1 : 1); break;
    default: break;
  }
}

}  // namespace pb
