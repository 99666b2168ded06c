// The information panel: a header with title and close button over nineteen caption/value
// rows about the video mode and the monitor.
#pragma once
#include <memory>
#include <vector>

#include "monitorinfo/InfoRow.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {

class InformationPanel : public Panel {
 public:
  explicit InformationPanel(Control* parent);

  Image Image170{this};  // header
  Label Title{this};
  RoundButton LbSpeedButton7{this};  // close

  static constexpr int kRows = kVideoModeRowCount + kEdidRowCount;
  Label& Caption(int row) { return *captions_[row]; }
  Label& Value(int row) { return *values_[row]; }

  // Sets rows first .. first + rows.size() - 1 (captions and values) from the list.
  void SetRows(int first, const InfoRows& rows);

 private:
  std::vector<std::unique_ptr<Label>> captions_, values_;
};

}  // namespace pb
