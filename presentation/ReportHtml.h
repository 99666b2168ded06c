// The report as one self-contained, printable HTML page: no external files, no scripts.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "presentation/Report.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

// A small picture of a step's test as it was when the fault was answered, scaled down from
// the screen's size; the marks on that test are circled over it.
struct StepPicture {
  std::size_t Step = 0;  // index into the report's steps
  Bitmap Picture;
  int ScreenWidth = 0, ScreenHeight = 0;
};

// A picture of the screen scaled to fit width x height, aspect kept.
StepPicture ShrinkScreen(std::size_t step, const Bitmap& screen, int width, int height);

// The page: summary, monitor, mode, steps, marks, and the pictures of the steps with faults.
std::string ReportToHtml(const CheckReport& report, const std::vector<StepPicture>& pictures);

// Text made safe inside an HTML element or attribute.
std::string HtmlEscape(const std::string& text);

}  // namespace pb
