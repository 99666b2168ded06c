// The loupe, the pixel marks and the guided check-up in the running program: what they read,
// show and write, and that every other key and click acts as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessProgram.h"
#include "app/ReportFiles.h"
#include "patterns/Patterns.h"
#include "presentation/ReportJson.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::StartUp;

Bitmap Loupe(const Bitmap& picture, int x, int y) {
  Bitmap b(kLoupeWidth, kLoupeHeight);
  DrawLoupe(b, picture, x, y);
  return b;
}

// The region of the screen beneath the bar equals the test as drawn.
bool ShowsTheTestAlone(const HeadlessProgram& p, const Bitmap& drawn) {
  return p.ScreenWithoutBar() == drawn;
}

// The loupe shows the test's own pixels, not the bar, the arrow or a mark's ring over them:
// under the arrow, under the bar in the corner, and at the far corner.
TEST(Inspection, LoupeReadsTheTestsPictureNotWhatLiesAboveIt) {
  HeadlessProgram p(StartUp{1920, 1080});
  ASSERT_TRUE(p.Start());
  p.Show(3, 3);
  Bitmap drawn = RenderTest(TestId(3, 3), 1920, 1080);
  p.Move(252, 487);
  p.Press(Key::P);  // a ring inside the loupe's span
  p.Press(Key::L);
  for (Point at : {Point{250, 487}, Point{0, 0}, Point{1919, 1079}, Point{1919, 0}}) {
    p.Move(at.X, at.Y);
    ASSERT_TRUE(p.form1.Inspector().LoupeView().Visible());
    EXPECT_TRUE(p.form1.Inspector().LoupeView().View().Picture() == Loupe(drawn, at.X, at.Y))
        << at.X << "," << at.Y;
  }
  p.Move(250, 487);
  EXPECT_TRUE(p.form1.aleft.Visible());  // the arrow lies over pixels the loupe reads
  EXPECT_TRUE(p.bar.Visible());
}

TEST(Inspection, WithTheLoupeTheArrowsMoveThePointerAndEscapeOrLHideIt) {
  HeadlessProgram p(StartUp{1920, 1080});
  ASSERT_TRUE(p.Start());
  p.Show(3, 3);
  p.Move(1000, 500);
  p.Press(Key::L);
  p.Press(Key::Right);
  p.Press(Key::Down, true);
  p.Press(Key::Left, true);
  p.Press(Key::Up);
  EXPECT_EQ(p.desktop.PointerMoves,
            (std::vector<Point>{{1001, 500}, {1001, 510}, {991, 510}, {991, 509}}));
  EXPECT_EQ(p.state.CurrentTest, TestId(3, 3));
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 991,509");
  p.Press(Key::Escape);  // hides the loupe only
  EXPECT_FALSE(p.form1.Inspector().LoupeView().Visible());
  EXPECT_TRUE(p.form1.fond.Visible());
  p.Press(Key::Right);  // steps as ever
  EXPECT_EQ(p.state.CurrentTest, TestId(3, 4));
  p.Press(Key::L);
  p.Press(Key::L);
  p.Press(Key::Down);
  EXPECT_EQ(p.state.CurrentTest, TestId(4, 4));
  p.Press(Key::Escape);
  EXPECT_FALSE(p.form1.fond.Visible());
}

// At the screen's edges the pointer stops; the loupe hides with the bar's idle time and comes
// back with the next move.
TEST(Inspection, LoupeStopsAtTheEdgeAndHidesWhenIdle) {
  HeadlessProgram p(StartUp{1920, 1080});
  ASSERT_TRUE(p.Start());
  p.Show(5, 0);
  p.Move(1915, 2);
  p.Press(Key::L);
  p.Press(Key::Right, true);
  p.Press(Key::Up, true);
  EXPECT_EQ(p.desktop.PointerMoves, (std::vector<Point>{{1919, 2}, {1919, 0}}));
  p.Wait(2900);
  EXPECT_TRUE(p.form1.Inspector().LoupeView().Visible());
  p.Wait(200);
  EXPECT_FALSE(p.form1.Inspector().LoupeView().Visible());
  EXPECT_TRUE(p.form1.Inspector().LoupeOn());
  p.Move(900, 500);
  EXPECT_TRUE(p.form1.Inspector().LoupeView().Visible());
}

// A pointer that rested where it was when the test showed sent no move: P asks the system
// where it is, and says what to do when it is not over the window.
TEST(Inspection, APointerThatNeverMovedIsAskedForOrPointedOut) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.Show(2, 4);
  p.Press(Key::P);
  EXPECT_EQ(p.bar.Label1.Caption(), "Point at the pixel to mark");
  EXPECT_TRUE(p.form1.Inspector().Marks().All().empty());
  p.desktop.PointerRests = Point{683, 384};
  p.Press(Key::P);
  EXPECT_EQ(p.bar.Label1.Caption(), "Marked 683, 384");
  ASSERT_EQ(p.form1.Inspector().Marks().All().size(), 1u);
  EXPECT_EQ(p.form1.Inspector().Marks().All()[0].X, 683);
}

TEST(Inspection, MarksRingTheirPixelOnTheirTestOnlyAndTheBarConfirms) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.Show(2, 4);  // red
  p.Move(683, 400);
  p.Press(Key::P);
  EXPECT_EQ(p.bar.Label1.Caption(), "Marked 683, 400");
  ASSERT_EQ(p.form1.Inspector().Marks().All().size(), 1u);
  EXPECT_EQ(p.form1.Inspector().Marks().All()[0],
            (PixelMark{2, 4, "Solid color: Red 100%", 683, 400, Rgb(255, 0, 0)}));
  Bitmap screen = p.ScreenWithoutBar();
  EXPECT_EQ(screen.GetPixel(683, 400), Rgb(255, 0, 0));
  EXPECT_EQ(screen.GetPixel(683 + 2, 400 + 2), Rgb(255, 0, 0));
  EXPECT_EQ(screen.GetPixel(683 + 4, 400), clWhite);
  EXPECT_EQ(screen.GetPixel(683, 400 - 6), clBlack);
  p.Wait(2100);
  EXPECT_EQ(p.bar.Label1.Caption(), "Solid color: Red 100%");
  p.Press(Key::Right);
  EXPECT_TRUE(ShowsTheTestAlone(p, RenderTest(TestId(2, 5), 1366, 768)));
  p.Press(Key::Left);
  EXPECT_EQ(p.ScreenWithoutBar().GetPixel(683 + 4, 400), clWhite);
  p.Move(600, 300);
  p.Press(Key::U);
  EXPECT_EQ(p.bar.Label1.Caption(), "Unmarked 683, 400");
  EXPECT_TRUE(ShowsTheTestAlone(p, RenderTest(TestId(2, 4), 1366, 768)));
  p.Press(Key::U);
  EXPECT_EQ(p.bar.Label1.Caption(), "No mark on this test");
  p.Press(Key::Escape);
  EXPECT_EQ(p.ScreenWithoutBar(), ComposeScreen({&p.form1}, 1366, 768));
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ReportFiles(const HeadlessProgram& p) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(p.state.DataFolder + "Reports", ec))
    files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Inspection, TheCheckUpWalksItsStepsAndWritesTheReport) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.Press(Key::C);
  ASSERT_TRUE(p.form1.fond.Visible());
  EXPECT_EQ(p.state.CurrentTest, TestId(22, 1));
  EXPECT_EQ(p.bar.Label1.Caption(), "1/11 Lit or coloured dots on black?");
  EXPECT_TRUE(ShowsTheTestAlone(p, RenderTest(TestId(22, 1), 1366, 768)));
  p.Move(1023, 511);
  p.Press(Key::P);
  p.Press(Key::F);
  EXPECT_EQ(p.state.CurrentTest, TestId(22, 0));
  p.Press(Key::Backspace);
  EXPECT_EQ(p.state.CurrentTest, TestId(22, 1));
  p.Press(Key::F);
  for (std::size_t i = 1; i < CheckUpSteps().size(); ++i) {
    EXPECT_EQ(p.state.CurrentTest, TestId(CheckUpSteps()[i].Family, CheckUpSteps()[i].Variant));
    p.Press(Key::Enter);
  }
  EXPECT_FALSE(p.form1.fond.Visible());
  std::vector<std::string> files = ReportFiles(p);
  ASSERT_EQ(files.size(), 2u);
  ASSERT_EQ(p.desktop.Boxes.size(), 1u);
  EXPECT_NE(p.desktop.Boxes[0].find("question: The check-up report (1 marked pixel on 1 test; 1 "
                                    "step with a fault) was saved as " +
                                    files[0]),
            std::string::npos)
      << p.desktop.Boxes[0];
  EXPECT_EQ(p.desktop.Urls, (std::vector<std::string>{files[0]}));
  CheckReport report;
  std::string error;
  ASSERT_TRUE(ReportFromJson(Read(files[1]), report, error)) << error;
  EXPECT_EQ(report.Steps.size(), CheckUpSteps().size());
  EXPECT_EQ(report.Steps[0].Answer, StepAnswer::Fault);
  EXPECT_EQ(report.Steps[1].Answer, StepAnswer::LooksRight);
  EXPECT_EQ(report.Marks, (std::vector<PixelMark>{{22, 1, "Solid color: Black", 1023, 511, 0}}));
  EXPECT_EQ(report.Mode, (ReportMode{1366, 768, 60, 32, 96, 100}));
  EXPECT_FALSE(report.EndedEarly);
  EXPECT_NE(Read(files[0]).find("data:image/png;base64,"), std::string::npos);
}

TEST(Inspection, EscapeOrLeavingForTheGalleryEndsTheCheckUpEarlyWithAReport) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.desktop.Answer = false;  // not opened
  p.Press(Key::C);
  p.Press(Key::Enter);
  p.Press(Key::Escape);
  EXPECT_FALSE(p.form1.fond.Visible());
  ASSERT_EQ(ReportFiles(p).size(), 2u);
  CheckReport report;
  std::string error;
  ASSERT_TRUE(ReportFromJson(Read(ReportFiles(p)[1]), report, error)) << error;
  EXPECT_TRUE(report.EndedEarly);
  EXPECT_EQ(report.Steps[0].Answer, StepAnswer::LooksRight);
  EXPECT_EQ(report.Steps[1].Answer, StepAnswer::NotReached);
  EXPECT_TRUE(p.desktop.Urls.empty());
  // A click in the middle leaves for the gallery as ever; the report follows once it shows.
  p.Press(Key::C);
  p.Click(683, 384);
  EXPECT_FALSE(p.form1.fond.Visible());
  p.Wait(20);
  EXPECT_EQ(ReportFiles(p).size(), 4u);
  EXPECT_EQ(p.desktop.Boxes.size(), 2u);
}

// Keys that mean something in the check-up act as before outside it, and C only in the gallery.
TEST(Inspection, OutsideTheCheckUpItsKeysActAsBefore) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.Show(3, 3);
  p.Press(Key::Enter);
  p.Press(Key::F);
  p.Press(Key::Backspace);
  p.Press(Key::C);
  EXPECT_EQ(p.state.CurrentTest, TestId(3, 3));
  EXPECT_TRUE(ShowsTheTestAlone(p, RenderTest(TestId(3, 3), 1366, 768)));
  p.Press(Key::Escape);
  EXPECT_FALSE(p.form1.fond.Visible());
  EXPECT_TRUE(ReportFiles(p).empty());
  EXPECT_TRUE(p.desktop.Boxes.empty());
}

// Something in the way of the reports folder: one box says why and offers to try again; No
// keeps the marks for the run, and no file is left.
TEST(Inspection, AnUnwritableReportsFolderGivesOneBoxAndLosesNothing) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  std::ofstream(p.state.DataFolder + "Reports") << "in the way";
  p.desktop.Answer = false;
  p.Press(Key::C);
  p.Move(10, 100);
  p.Press(Key::P);
  p.Press(Key::Escape);
  ASSERT_EQ(p.desktop.Boxes.size(), 1u);
  EXPECT_NE(p.desktop.Boxes[0].find("question: The check-up report cannot be saved in " +
                                    ReportsFolder(p.state.DataFolder) + " (cannot make folder"),
            std::string::npos)
      << p.desktop.Boxes[0];
  EXPECT_NE(p.desktop.Boxes[0].find("Try again?"), std::string::npos);
  EXPECT_EQ(p.form1.Inspector().Marks().All().size(), 1u);
  EXPECT_EQ(Read(p.state.DataFolder + "Reports"), "in the way");
  // Once the folder can be made, the next check-up writes its report with the kept mark.
  std::filesystem::remove(p.state.DataFolder + "Reports");
  p.Press(Key::C);
  p.Press(Key::Escape);
  ASSERT_EQ(ReportFiles(p).size(), 2u);
  CheckReport report;
  std::string error;
  ASSERT_TRUE(ReportFromJson(Read(ReportFiles(p)[1]), report, error)) << error;
  EXPECT_EQ(report.Marks.size(), 1u);
}

}  // namespace
}  // namespace pb
