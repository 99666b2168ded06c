// Thumbnail control names; they do not follow the gallery's grid.
#include "app/ThumbnailNames.h"

namespace pb {

namespace {

// Translates between a thumbnail's family and variant and its control name, with this one table
// serving both directions. The row is the family less 2 and the column is the variant, so the
// order of the entries is the data itself: moving one changes which test a control stands for. The
// numbers in the names follow no usable sequence, which is why they are listed and not computed.
// Each name must stand here only once, since the reverse search stops at the first match and a
// second entry could never be found.
const char* const kNames[24][7] = {
    {"Image22", "Image10", "Image1", "Image112", "Image19", "Image20", "Image21"},         // 2
    {"Image12", "mag", "galben", "bg", "Image13", "Image14", "Image15"},                   // 3
    {"Image3", "Image32", "Image33", "Image26", "Image29", "Image30", "Image31"},          // 4
    {"Image4", "Image27", "Image28", "Image25", "Image7", "Image8", "Image9"},             // 5
    {"Image35", "Image108", "Image34", "Image36", "Image37", "Image38", "Image39"},        // 6
    {"Image40", "Image109", "Image41", "Image42", "Image43", "Image44", "Image45"},        // 7
    {"Image46", "Image110", "Image47", "Image48", "Image49", "Image50", "Image51"},        // 8
    {"Image52", "Image111", "Image54", "Image55", "Image56", "Image57", "Image58"},        // 9
    {"Image60", "Image104", "Image59", "Image61", "Image62", "Image63", "Image64"},       // 10
    {"Image65", "Image105", "Image66", "Image67", "Image68", "Image69", "Image70"},       // 11
    {"Image71", "Image106", "Image72", "Image73", "Image74", "Image75", "Image76"},       // 12
    {"Image77", "Image107", "Image78", "Image79", "Image80", "Image81", "Image82"},       // 13
    {"Image16", "Image102", "Image6", "Image17", "Image18", "Image53", "Image83"},         // 14
    {"Image84", "Image85", "Image103", "Image86", "Image87", "Image88", "Image89"},       // 15
    {"Image90", "Image113", "Image91", "Image92", "Image93", "Image94", "Image95"},       // 16
    {"Image96", "Image114", "Image97", "Image98", "Image99", "Image100", "Image101"},     // 17
    {"Image5", "Image143", "Image149", "Image150", "Image151", "Image152", "Image153"},   // 18
    {"Image154", "Image155", "Image156", "Image157", "Image167", "Image168", "Image169"}, // 19
    {"Image127", "Image141", "Image128", "Image129", "Image130", "Image131", "Image132"}, // 20
    {"Image133", "Image142", "Image134", "Image135", "Image136", "Image137", "Image138"}, // 21
    {"Image116", "Image139", "Image115", "Image117", "Image118", "Image119", "Image120"}, // 22
    {"Image121", "Image122", "Image140", "Image125", "Image124", "Image126", "Image123"}, // 23
    {"Image145", "Image165", "Image166", "Image159", "Image162", "Image163", "Image164"}, // 24
    {"Image144", "Image160", "Image161", "Image158", "Image146", "Image147", "Image148"}, // 25
};

}  // namespace

const char* ThumbnailName(int family, int variant) {
  // Checked before the table is indexed: family 1 would reach row -1 and family 26 row 24, both
  // outside the array. The last valid pair, (25, 6), reads kNames[23][6], "Image148".
  if (family < 2 || family > 25 || variant < 0 || variant > 6) return nullptr;
  return kNames[family - 2][variant];
}

std::optional<std::pair<int, int>> ThumbnailTest(const std::string& name) {
  // Goes through the table row by row and compares whole names, upper and lower case being
  // distinct. "mag" is found in row 1, column 1, and so gives (3, 1).
  for (int f = 2; f <= 25; ++f)
    for (int v = 0; v <= 6; ++v)
      if (name == kNames[f - 2][v]) return std::make_pair(f, v);
  // A name that is not in the table, the empty one included, gives no value, so callers must test
  // the result before using it.
  return std::nullopt;
}

}  // namespace pb
