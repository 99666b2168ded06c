// Text set-up and sample text shared by the labelled patterns.
#include "patterns/TextHelpers.h"

namespace pb {

namespace {

std::string PrintableRun() {
  std::string run;
  for (char c = 0x21; c <= 0x7E; ++c)
    if (c != '"' && c != '\'') run += c;
  return run;
}

}  // namespace

void MakeFontAntialiased(Canvas& canvas) { canvas.Font.Antialiased = true; }

const std::string& SampleText() {
  static const std::string text = PrintableRun() + PrintableRun() + PrintableRun().substr(0, 59);
  return text;
}

}  // namespace pb
