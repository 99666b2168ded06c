// Level-step patterns: the framed background, the 4 x 4 grid of squares and their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/Patterns.h"
#include "tests/patterns/PixelTable.h"
#include "tests/patterns/TextPatternModel.h"

namespace pb::test {
namespace {

// Checks the three level-step pictures, families 16 to 18, each described by one entry of kSteps.
// StepsBackground works out a pixel's colour from an entry and StepLabels the text lines over it;
// ModelPicture combines them for a comparison of the whole picture. The other tests look at single
// labels and pixels, with positions and colours written out. The grid is 550 pixels wide and high,
// four squares of 100 with gaps of 50, and starts at (W / 2 - 275, H / 2 - 275).
struct Steps {
  int Family;
  int Background;
  int Levels[4][4];  // [row][column]
  // Offset of the label's left edge from that of its square; 45 goes with labels of one or two
  // digits, 35 with those of three.
  int LabelX;
};

// clang-format off
const Steps kSteps[] = {
    {16, 0, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}, 45},
    {17, 255,
     {{254, 253, 252, 251}, {250, 249, 248, 247}, {246, 245, 244, 243}, {242, 241, 240, 239}}, 35},
    {18, 128,
     {{112, 114, 116, 118}, {120, 122, 124, 126}, {130, 132, 134, 136}, {138, 140, 142, 144}}, 35},
};
// clang-format on

TColor LabelColour(int family, int variant) {
  if (family == 16) return 0x808080;
  // The squares of this family are nearly at full intensity. Variant 6 is blue, and its labels are
  // pure black instead of dark grey.
  if (family == 17) return variant == 6 ? 0x000000 : 0x202020;
  return variant <= 3 ? 0x202020 : 0xC0C0C0;
}

TColor StepsBackground(const Steps& s, int v, int W, int H, int x, int y) {
  // The frame is tested first because it is black in each family, whatever the background level.
  if (x == 0 || y == 0 || x == W - 1 || y == H - 1) return 0x000000;
  const int gx = x - (W / 2 - 275), gy = y - (H / 2 - 275);
  // The range checks are needed besides the remainders. For gx = -1 the remainder is -1, which is
  // below 100 and would count as column 0; gx = 600 has remainder 0 and would read a fifth column.
  if (gx >= 0 && gy >= 0 && gx < 550 && gy < 550 && gx % 150 < 100 && gy % 150 < 100)
    return Hue(v, s.Levels[gy / 150][gx / 150]);
  return Hue(v, s.Background);
}

// Labels in drawing order: by columns, family 18 its upper two rows first.
std::vector<TextLine> StepLabels(const Steps& s, int v, int W, int H) {
  std::vector<TextLine> lines;
  // With two passes the row loop covers rows 0 and 1, then rows 2 and 3; with one pass it covers 0
  // to 3.
  const int passes = s.Family == 18 ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int c = 0; c < 4; ++c)
      for (int r = pass * 4 / passes; r < (pass + 1) * 4 / passes; ++r) {
        const int level = s.Levels[r][c];
        // The last label of family 17 at 1920x1080 stands at 685 + 450 + 35 = 1170 and 265 + 450 +
        // 38 = 753, as in the worked examples.
        lines.push_back({W / 2 - 275 + 150 * c + s.LabelX, H / 2 - 275 + 150 * r + 38,
                         std::to_string(level), Arial13(true, true, LabelColour(s.Family, v)),
                         Hue(v, level)});
      }
  return lines;
}

TEST(LevelStepPatterns, WholePictureAtEverySize) {
  for (const Steps& s : kSteps)
    for (auto [size, v] : kTextCases) {
      SCOPED_TRACE(::testing::Message()
                   << "family " << s.Family << " " << size.W << "x" << size.H << " variant " << v);
      Bitmap got = RenderTest({s.Family, v}, size.W, size.H);
      Bitmap want = ModelPicture(
          size.W, size.H,
          [&, w = size.W, h = size.H, variant = v](int x, int y) {
            return StepsBackground(s, variant, w, h, x, y);
          },
          StepLabels(s, v, size.W, size.H));
      ASSERT_TRUE(SamePicture(got, want));
    }
}

// Every label is drawn, in its colour, with its ink where its text alone would put it.
TEST(LevelStepPatterns, LabelsStandAtTheirPoints) {
  for (const Steps& s : kSteps)
    for (int v : {0, 4, 6}) {
      Bitmap got = RenderTest({s.Family, v}, 1366, 768);
      for (const TextLine& line : StepLabels(s, v, 1366, 768)) {
        SCOPED_TRACE(::testing::Message() << "family " << s.Family << " variant " << v);
        EXPECT_TRUE(LineInkAt(got, line));
      }
    }
}

TEST(LevelStepPatterns, WorkedExamples) {
  struct Case {
    const char* Name;
    int Family, Variant, W, H;
    std::vector<PixelCase> Pixels;
    std::vector<TextLine> Labels;
  };
  const TFont grey = Arial13(true, true, 0x808080);
  // clang-format off
  const Case cases[] = {
      {"dark grid at 1920x1080", 16, 0, 1920, 1080,
       {{685, 265, 0x010101}, {684, 265, 0x000000}, {784, 364, 0x010101}, {785, 364, 0x000000},
        {835, 265, 0x020202}, {1234, 814, 0x101010}, {1235, 814, 0x000000}, {1234, 815, 0x000000},
        {1135, 715, 0x101010}, {0, 0, 0x000000}, {1, 1, 0x000000}},
       {{730, 303, "1", grey, 0x010101}, {1180, 753, "16", grey, 0x101010}}},
      {"medium grid at 1920x1080", 18, 0, 1920, 1080,
       {{685, 265, 0x707070}, {1, 1, 0x808080}, {0, 1, 0x000000}, {1919, 1079, 0x000000}},
       {{720, 303, "112", Arial13(true, true, 0x202020), 0x707070}}},
      {"grid at 1366x768", 16, 5, 1366, 768,
       {{408, 109, 0x000100}, {957, 658, 0x001000}, {958, 658, 0x000000}, {957, 659, 0x000000},
        {407, 109, 0x000000}, {408, 108, 0x000000}},
       {}},
      {"light levels in blue", 17, 6, 1920, 1080,
       {{1, 1, 0xFF0000}, {0, 500, 0x000000}, {1919, 500, 0x000000}, {500, 1079, 0x000000},
        {685, 265, 0xFE0000}, {1234, 814, 0xEF0000}},
       {{720, 303, "254", Arial13(true, true, 0x000000), 0xFE0000},
        {1170, 753, "239", Arial13(true, true, 0x000000), 0xEF0000}}},
      {"medium levels in red", 18, 4, 1920, 1080,
       {{1, 1, 0x000080}, {685, 265, 0x000070}, {1234, 814, 0x000090}},
       {{720, 303, "112", Arial13(true, true, 0xC0C0C0), 0x000070},
        {1170, 753, "144", Arial13(true, true, 0xC0C0C0), 0x000090}}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    Bitmap got = RenderTest({k.Family, k.Variant}, k.W, k.H);
    // The pixel lists take the first and last pixel of the grid and their outer neighbours: at
    // 1366x768 the grid runs from column 408 to 957.
    EXPECT_TRUE(PixelsAre(got, k.Pixels));
    // An entry without labels runs this loop zero times and checks pixels only.
    for (const TextLine& label : k.Labels) EXPECT_TRUE(LineInkAt(got, label)) << label.Text;
  }
}

}  // namespace
}  // namespace pb::test
