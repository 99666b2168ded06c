// The rows of the information panel: a caption and its value, in panel order.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace pb {

struct InfoRow {
  std::string Caption;
  std::string Value;
  bool operator==(const InfoRow&) const = default;
};

using InfoRows = std::vector<InfoRow>;

constexpr int kVideoModeRowCount = 6;
constexpr int kEdidRowCount = 13;

// clang-format off
inline constexpr std::array<const char*, kVideoModeRowCount> kVideoModeCaptions = {
    "Current video mode", "Color bits per pixel", "Refresh rate",
    "Resolution",         "Pixel aspect ratio",   "Screen format"};
// clang-format on

// clang-format off
inline constexpr std::array<const char*, kEdidRowCount> kEdidCaptions = {
    "Model type",         "Serial number",        "Manufacturer", "Manufacture date",
    "EDID version",       "Monitor ID",           "Input type",   "Image size",
    "Gamma value",        "Vertical frequency",   "Horizontal frequency",
    "Pixel clock",        "Power management"};
// clang-format on

}  // namespace pb
