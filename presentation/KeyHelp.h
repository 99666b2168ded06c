// What the key chart lists for each screen: its keys and clicks, in the words of the guide.
#pragma once
#include <string>
#include <vector>

#include "toolkit/ui/KeyChart.h"

namespace pb {

enum class KeyScreen { Gallery, Test, Information, Settings };

std::string KeyChartTitle(KeyScreen screen);
std::vector<KeyChartRow> KeyChartRows(KeyScreen screen);

}  // namespace pb
