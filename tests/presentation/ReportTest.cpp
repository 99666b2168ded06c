// The check-up report: its summary, its JSON twin read back whole or refused when damaged,
// and its HTML page, checked with an HTML parser to be well formed and to name every mark.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "presentation/ReportHtml.h"
#include "presentation/ReportJson.h"

namespace pb {
namespace {

// The report that the summary, JSON and page tests start from. Its values are a contract: the
// expected summary strings, the texts Damaged searches for and the table rows below all quote
// them, so a change here has to be carried into those tests.
CheckReport Sample() {
  CheckReport r;
  r.Created = "2026-12-15T14:44:26+01:00";
  r.ProgramVersion = "2.0";
  // The serial number mixes angle brackets, an ampersand and quotes, so that both the JSON and the
  // HTML have to escape it and give it back unchanged.
  r.Monitor = {true, "ABC", "40A5", "SN <1234> & \"x\"", "Office 24", 12, 2021, "card0-DP-1"};
  r.Mode = {1920, 1080, 60, 32, 96, 100};
  r.Steps = {{"dead-pixels-black", "Lit dots on black?", 22, 1, "Solid color: Black",
              StepAnswer::Fault, 4200},
             {"dead-pixels-white", "Dark dots on white?", 22, 0, "Solid color: White",
              StepAnswer::LooksRight, 1500},
             {"gamma", "Gamma?", 9, 0, "Gamma test: Gray", StepAnswer::NotReached, 0}};
  // Two marks lie on test 22, 1, which is also the first step's test, and the third on 2, 4, which
  // no step shows. The summary therefore counts 3 marks on 2 tests, and the ring test has one mark
  // that must stay off the picture.
  r.Marks = {{22, 1, "Solid color: Black", 1023, 511, Rgb(255, 0, 0)},
             {22, 1, "Solid color: Black", 0, 1079, Rgb(0, 0, 0)},
             {2, 4, "Solid color: Red 100%", 1919, 0, Rgb(255, 0, 0)}};
  // Goes with the NotReached answer of the last step: together they give "ended after 2 of 3
  // steps".
  r.EndedEarly = true;
  return r;
}

TEST(ReportSummary, CountsMarksTestsAndFaults) {
  CheckReport r = Sample();
  EXPECT_EQ(ReportSummary(r),
            "3 marked pixels on 2 tests; 1 step with a fault; ended after 2 of 3 steps");
  // Clearing the flag drops the closing clause. Removing the 2, 4 mark leaves two marks on a
  // single test, and a second Fault turns "step" into "steps", so singular and plural are both
  // covered.
  r.EndedEarly = false;
  r.Marks.pop_back();
  r.Steps[1].Answer = StepAnswer::Fault;
  EXPECT_EQ(ReportSummary(r), "2 marked pixels on 1 test; 2 steps with a fault");
  r.Marks.clear();
  r.Steps.clear();
  EXPECT_EQ(ReportSummary(r), "no marked pixels; no step with a fault");
}

TEST(ReportJson, ReadsBackWhatItWrote) {
  CheckReport written = Sample(), read;
  std::string error;
  ASSERT_TRUE(ReportFromJson(ReportToJson(written), read, error)) << error;
  EXPECT_EQ(read, written);
  // The report just read is used again as the target, still holding the first round's monitor and
  // marks. The comparison passes only if reading replaces old contents, empty lists included.
  written.Monitor = {};  // no readable EDID
  written.Marks.clear();
  ASSERT_TRUE(ReportFromJson(ReportToJson(written), read, error)) << error;
  EXPECT_EQ(read, written);
}

TEST(ReportJson, CarriesItsSchemaAndSummaryForTools) {
  std::string json = ReportToJson(Sample());
  EXPECT_NE(json.find("\"schema\": 1"), std::string::npos);
  EXPECT_NE(json.find("\"format\": \"pixbrook-checkup-report\""), std::string::npos);
  EXPECT_NE(json.find("\"summary\": \"3 marked pixels on 2 tests;"), std::string::npos);
  EXPECT_NE(json.find("\"colour\": \"#FF0000\""), std::string::npos);
}

// Replaces the first occurrence of from in the sample's JSON.
std::string Damaged(const std::string& from, const std::string& to) {
  // The search is for exact text, spacing included, so it depends on how ReportToJson lays out its
  // fields. "#FF0000" occurs for two marks, and just the first is changed.
  std::string json = ReportToJson(Sample());
  std::size_t at = json.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A text that is not found has already failed the expectation above; returning the JSON whole
  // keeps replace from throwing on npos.
  return at == std::string::npos ? json : json.replace(at, from.size(), to);
}

TEST(ReportJson, RefusesDamagedTextWithOneLineAndLeavesTheReport) {
  std::string whole = ReportToJson(Sample());
  struct Case {
    std::string text, says;
  };
  // Each text is paired with a fragment its error must contain. From "[1, 2]" on, the texts are
  // still valid JSON, so the refusal has to come from checking the shape or a field. "#FF 000"
  // keeps the seven characters of a proper colour, so a length check alone would let it through.
  const Case cases[] = {
      {"", "not JSON"},
      {whole.substr(0, whole.size() / 2), "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"format\": \"other\"}", "not a Pixbrook check-up report"},
      {Damaged("\"schema\": 1", "\"schema\": 2"), "schema 2"},
      {Damaged("\"schema\": 1", "\"schema\": \"1\""), "\"schema\""},
      {Damaged("\"x\": 1023", "\"x\": -1"), "\"x\""},
      {Damaged("\"y\": 511", "\"y\": 5.5"), "\"y\""},
      {Damaged("\"colour\": \"#FF0000\"", "\"colour\": \"#FF00\""), "\"colour\""},
      {Damaged("\"colour\": \"#FF0000\"", "\"colour\": \"#FF 000\""), "\"colour\""},
      {Damaged("\"answer\": \"fault\"", "\"answer\": \"maybe\""), "\"answer\""},
      {Damaged("\"family\": 22", "\"family\": 26"), "\"family\""},
      {Damaged("\"marks\": [", "\"marcs\": ["), "\"marks\" is missing"},
      {Damaged("\"endedEarly\": true", "\"endedEarly\": 1"), "\"endedEarly\""},
      {Damaged("\"edidReadable\": true", "\"edidReadable\": null"), "\"edidReadable\""},
  };
  for (const Case& c : cases) {
    // A fresh target for each case with a known creation text: a reader that filled it in before
    // finding the damage would overwrite "kept".
    CheckReport kept;
    kept.Created = "kept";
    std::string error;
    EXPECT_FALSE(ReportFromJson(c.text, kept, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(kept.Created, "kept");
  }
}

// The HTML checker is a Python script, run through the shell: only where both are at hand.
#ifdef _WIN32
#define SKIP_WITHOUT_HTML_CHECKER() GTEST_SKIP() << "the HTML checker runs with the Linux build"
#else
// Expands to an empty statement here. In the other branch GTEST_SKIP returns from the function it
// stands in, so this has to be a macro used directly in the test's body.
#define SKIP_WITHOUT_HTML_CHECKER() static_cast<void>(0)
#endif

// Runs the HTML checker on the page; its table rows, one line each, or the fault it found.
std::string CheckedRows(const std::string& html, int& status) {
  // The process id keeps test programs running at the same time from overwriting each other's
  // page.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("pixbrook-report-" + std::to_string(::getpid()) + ".html"))
                         .string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the checker opens it.
  std::ofstream(path) << html;
  std::string command = "python3 " PIXBROOK_SOURCE_DIR "/tests/support/html_check.py " + path;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
  // pclose waits for the script, so the page may be removed only afterwards. The status is 0 when
  // the script succeeds and -1 when no pipe could be opened.
  status = pipe ? pclose(pipe) : -1;
  std::filesystem::remove(path);
  return out;
}

TEST(ReportHtml, IsWellFormedSelfContainedAndNamesEveryMark) {
  SKIP_WITHOUT_HTML_CHECKER();
  CheckReport r = Sample();
  Bitmap screen(1920, 1080, clBlack);
  std::vector<StepPicture> pictures = {ShrinkScreen(0, screen, 480, 300)};
  int status = 0;
  std::string rows = CheckedRows(ReportToHtml(r, pictures), status);
  ASSERT_EQ(status, 0) << rows;
  for (const PixelMark& m : r.Marks) {
    // The first mark gives "Solid color: Black (22, 1)", 1023 and 511, each followed by a tab. The
    // last tab keeps 511 from matching the start of a longer number.
    std::string row = m.Test + " (" + std::to_string(m.Family) + ", " + std::to_string(m.Variant) +
                      ")\t" + std::to_string(m.X) + "\t" + std::to_string(m.Y) + "\t";
    EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
  }
  EXPECT_NE(rows.find("Serial number\tSN <1234> & \"x\""), std::string::npos) << rows;
  EXPECT_NE(rows.find("Manufactured\tweek 12 of 2021"), std::string::npos);
  EXPECT_NE(rows.find("Connector\tcard0-DP-1"), std::string::npos);
  EXPECT_NE(rows.find("Pixels\t1920 x 1080"), std::string::npos);
  // Steps are numbered from 1 on the page, and 4200 ms is shown as 4.2 s.
  EXPECT_NE(rows.find("1\tLit dots on black?\tSolid color: Black (22, 1)\tfault seen\t4.2 s"),
            std::string::npos);
}

// The fault's picture is inlined with a ring over each mark of its test, and only those.
TEST(ReportHtml, CirclesTheMarksOfAFaultsTestOnItsPicture) {
  CheckReport r = Sample();
  Bitmap screen(1920, 1080, clBlack);
  std::string html = ReportToHtml(r, {ShrinkScreen(0, screen, 480, 300)});
  EXPECT_NE(html.find("href=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
  // The picture is a quarter of the screen's size, 480 / 1920, and the ring sits on the pixel's
  // middle: 1023.5 / 4 = 255.875 and 511.5 / 4 = 127.875, rounded to one decimal.
  EXPECT_NE(html.find("<title>1023, 511</title><circle cx=\"255.9\" cy=\"127.9\""),
            std::string::npos);
  EXPECT_NE(html.find("<title>0, 1079</title>"), std::string::npos);
  EXPECT_EQ(html.find("<title>1919, 0</title>"), std::string::npos);  // the red test's mark
  // A step answered "looks right" shows no picture even when one was taken.
  r.Steps[0].Answer = StepAnswer::LooksRight;
  // The picture and the marks are still handed over; the answer alone decides that nothing is
  // inlined.
  EXPECT_EQ(ReportToHtml(r, {ShrinkScreen(0, screen, 480, 300)}).find("data:image"),
            std::string::npos);
}

TEST(ReportHtml, SaysSoWhenTheMonitorHadNoReadableEdid) {
  SKIP_WITHOUT_HTML_CHECKER();
  CheckReport r = Sample();
  r.Monitor = {};
  int status = 0;
  // The first step is still a fault but gets no picture, so the page must also be well formed
  // without one. Clearing the monitor emptied the connector too, hence "unknown" below.
  std::string html = ReportToHtml(r, {});
  std::string rows = CheckedRows(html, status);
  ASSERT_EQ(status, 0) << rows;
  EXPECT_NE(html.find("No readable EDID"), std::string::npos);
  EXPECT_EQ(rows.find("Maker\t"), std::string::npos);
  EXPECT_NE(rows.find("Connector\tunknown"), std::string::npos);
}

TEST(ReportHtml, ShrinksTheScreenInsideTheBoxKeepingItsShape) {
  struct Case {
    int w, h, boxW, boxH, outW, outH;
  };
  // The tighter side sets the scale and fractions of a pixel are dropped: 1080 x 1920 is held by
  // its height, 300 / 1920, which makes the width 168.75 and so 168.
  for (Case c : {Case{1920, 1080, 480, 300, 480, 270}, Case{1080, 1920, 480, 300, 168, 300},
                 Case{3840, 2160, 480, 300, 480, 270}, Case{1024, 768, 480, 300, 400, 300}}) {
    StepPicture p = ShrinkScreen(2, Bitmap(c.w, c.h), c.boxW, c.boxH);
    EXPECT_EQ(p.Picture.Width(), c.outW) << c.w;
    EXPECT_EQ(p.Picture.Height(), c.outH) << c.w;
    EXPECT_EQ(p.ScreenWidth, c.w);
    EXPECT_EQ(p.Step, 2u);
  }
}

}  // namespace
}  // namespace pb
