// Layout of the key chart: the key column as wide as its widest key, the rows one line apart.
#include "toolkit/ui/KeyChart.h"

#include <algorithm>

#include "toolkit/raster/Canvas.h"
#include "toolkit/ui/MessageDialog.h"
#include "toolkit/ui/PushButton.h"

namespace pb {

namespace {

// Open discards the previous labels, creates and measures new ones, then sizes and centres the
// form before placing them and showing it. The form itself is the one-pixel border: the body panel
// is inset by one on each side and carries the title strip and the rows. Closing only hides the
// form, so the same chart can be opened again with other rows.
constexpr TColor kKeyColour = 0x0039CABF;  // the guide's key colour

TFont ChartFont(int pixels, bool bold, TColor colour) {
  TFont f;
  f.Name = "Tahoma";
  f.Size = pixels;
  f.PixelsPerInch = 72;  // the size is in pixels
  f.Bold = bold;
  f.Color = colour;
  f.Antialiased = true;
  return f;
}

}  // namespace

KeyChart::KeyChart() {
  Hide();
  OnKeyDown = [this](const KeyEvent&) { Close(); };
  OnMouseUp = [this](const MouseEvent&) { Close(); };
}

Label& KeyChart::AddLabel(const std::string& text, bool bold) {
  auto label = std::make_unique<Label>(&body_);
  // The size comes from the title's font, so Open has to set that font before it adds rows.
  label->SetFont(ChartFont(title_.Font().Size, bold, bold ? kKeyColour : MessageDialog::kText));
  label->SetColor(MessageDialog::kBody);
  label->SetCaption(text);
  label->OnMouseUp = OnMouseUp;
  labels_.push_back(std::move(label));
  return *labels_.back();
}

void KeyChart::Open(const std::string& title, const std::vector<KeyChartRow>& rows, int screenWidth,
                    int screenHeight, int scale) {
  rows_ = rows;
  labels_.clear();
  scale = std::max(scale, 1);
  // A height of 480 at scale 1 gives 12; 2160 at scale 2 gives 27, limited to 16, then doubled to
  // 32.
  const int font = std::clamp(screenHeight / scale / 40, 11, 16) * scale;
  const int pad = font, gap = 2 * font;
  title_.SetFont(ChartFont(font, true, MessageDialog::kText));
  title_.SetColor(MessageDialog::kTitleStrip);
  title_.SetCaption(title);
  const int line = title_.Height() + font / 3;
  // Rounding down to an even number leaves equal space above and below the title: a font of 11
  // adds 10, 5 on each side.
  const int strip = title_.Height() + font / 2 * 2;

  int keysW = 0, doesW = title_.Width();
  // These pointers stay valid while labels_ grows, because the vector moves the owning pointers
  // and not the labels.
  std::vector<std::pair<Label*, Label*>> cells;
  for (const KeyChartRow& r : rows) {
    Label& keys = AddLabel(r.Keys, true);
    Label& does = AddLabel(r.Does, false);
    keysW = std::max(keysW, keys.Width());
    doesW = std::max(doesW, does.Width());
    cells.emplace_back(&keys, &does);
  }
  const int w = std::min(keysW + gap + doesW + 2 * pad + 2, screenWidth);
  const int h = std::min(2 + strip + 2 * pad + int(rows.size()) * line, screenHeight);
  // Width and height were limited to the screen's, so the corner is never negative.
  SetBounds((screenWidth - w) / 2, (screenHeight - h) / 2, w, h);
  SetColor(PushButton::kBorder);
  body_.SetColor(MessageDialog::kBody);
  body_.SetBounds(1, 1, w - 2, h - 2);
  body_.OnMouseUp = OnMouseUp;
  strip_.SetColor(MessageDialog::kTitleStrip);
  strip_.SetBounds(0, 0, w - 2, strip);
  strip_.OnMouseUp = OnMouseUp;
  title_.SetPosition(pad, font / 2);
  int y = strip + pad;
  for (auto [keys, does] : cells) {
    keys->SetPosition(pad, y);
    does->SetPosition(pad + keysW + gap, y);
    y += line;
  }
  Show();
}

void KeyChart::Close() { Hide(); }

}  // namespace pb
