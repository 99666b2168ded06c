// A chart of keys and clicks over the screen: a title strip and rows of a key beside what it
// does, centred, drawn with the toolkit's own fonts like the message box. Any key or a click on
// it closes it; what was beneath keeps its state.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/ui/Form.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"

namespace pb {

struct KeyChartRow {
  std::string Keys;  // "Esc, 0", "Click a picture"
  std::string Does;  // "Back to the gallery"
};

class KeyChart : public Form {
 public:
  KeyChart();

  // Lays the chart out for a screen at a whole interface scale (1 at 96 DPI) and shows it.
  void Open(const std::string& title, const std::vector<KeyChartRow>& rows, int screenWidth,
            int screenHeight, int scale = 1);
  void Close();

  // The rows shown, for the program's trace and tests.
  const std::vector<KeyChartRow>& Rows() const { return rows_; }

 private:
  Label& AddLabel(const std::string& text, bool bold);

  Panel body_{this};
  Panel strip_{&body_};
  Label title_{&strip_};
  std::vector<std::unique_ptr<Label>> labels_;
  std::vector<KeyChartRow> rows_;
};

}  // namespace pb
