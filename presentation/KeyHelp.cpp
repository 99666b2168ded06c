// The key chart's rows. Every screen ends with the keys that act everywhere.
#include "presentation/KeyHelp.h"

namespace pb {

// Supplies the wording of the key chart. KeyChartTitle picks a heading by screen, while
// KeyChartRows takes the screen's own rows from ScreenRows and appends the shared ones in
// kEverywhere. That constant table is the only state, so each call builds its rows afresh.
std::string KeyChartTitle(KeyScreen screen) {
  switch (screen) {
    case KeyScreen::Gallery: return "Keys: gallery";
    case KeyScreen::Test: return "Keys: test screen";
    case KeyScreen::Information: return "Keys: information panel";
    case KeyScreen::Settings: return "Keys: settings panel";
  }
  // Reached only by a value that is none of the enumerators. With no default in the switch,
  // compilers that check enum switches can point out a screen added but not handled.
  return "Keys";
}

namespace {

// Built during static initialisation, so KeyChartRows must not be called from another file's
// static initialisers.
const std::vector<KeyChartRow> kEverywhere = {
    {"H", "The user guide"},
    {"? or F1", "This chart (any key closes it)"},
    {"X", "Save the settings and exit"},
};

std::vector<KeyChartRow> ScreenRows(KeyScreen screen) {
  switch (screen) {
    case KeyScreen::Gallery:
      return {{"Click a picture", "Show that test full screen"},
              {"Down / Up", "The next / previous page"},
              {"Right", "The test after the current one"},
              {"1", "The main test picture"},
              {"I", "The information panel"},
              {"S", "The settings panel"},
              {"M", "Move to the next monitor"},
              {"C", "The guided check-up, with a report"},
              {"R", "The frame-skipping test"}};
    case KeyScreen::Test:
      return {{"Right / Left, right / left quarter", "The next / previous colour"},
              {"Down / Up, bottom / top quarter", "The next / previous family"},
              {"Esc, 0, click in the middle", "Back to the gallery"},
              {"1", "The main test picture"},
              {"Top edge", "Bring back the information bar"},
              {"L", "The loupe (arrow keys move one pixel)"},
              {"P / U", "Mark the pixel / remove the nearest mark"},
              {"V", "Persistence: move once per refresh, or not"},
              {"R", "The frame-skipping test"}};
    case KeyScreen::Information: return {{"Round button", "Back to the gallery"}};
    case KeyScreen::Settings:
      return {{"Click a switch", "Turn that setting on or off"},
              {"Round button", "Save and back to the gallery"}};
  }
  return {};
}

}  // namespace

std::vector<KeyChartRow> KeyChartRows(KeyScreen screen) {
  std::vector<KeyChartRow> rows = ScreenRows(screen);
  // Inserted at the end so the shared keys close the chart: the information panel gets 1 + 3 = 4
  // rows, the gallery 9 + 3 = 12.
  rows.insert(rows.end(), kEverywhere.begin(), kEverywhere.end());
  return rows;
}

}  // namespace pb
