// Main window: the start-up sequence, its environment checks, and closing.
#include <exception>
#include <initializer_list>

#include "app/DataFolder.h"
#include "app/DesktopScaleNote.h"
#include "app/Form1.h"
#include "app/InterfaceScale.h"
#include "app/Settings.h"
#include "app/Trace.h"
#include "monitorinfo/ComputerName.h"
#include "monitorinfo/DecimalSeparator.h"
#include "monitorinfo/MonitorInfo.h"
#include "monitorinfo/RefreshRates.h"
#include "monitorinfo/VideoModeRows.h"

namespace pb {

namespace {

constexpr int kMinWidth = 900, kMinHeight = 600;

}  // namespace

std::string ColourDepthRefusal(const DisplayFacts& facts) {
  if (facts.Available && facts.BitsPerPixel < 24)
    return "Minimum color quality is 24 bits per pixel!";
  return {};
}

bool TForm1::FormCreate(const DisplayFacts& facts, int screenWidth, int screenHeight) {
  s_.Titles = TestTitles(s_.Device);
  s_.CurrentPage = 0;
  s_.CurrentTest = TestId();
  s_.ScreenWidth = screenWidth;
  s_.ScreenHeight = screenHeight;
  SetDpi(facts.LogicalDpi);
  s_.RefreshHz = facts.RefreshHz;
  LayOut();
  if (!CheckEnvironment(facts)) return false;
  std::string message = SaveFailureMessage(s_, LoadSettings(s_));
  if (!message.empty()) desktop_.ErrorBox(message);
  LoadMotionSetting();
  s_.WorkBitmap.Resize(800, 600);
  ShowToggles();
  if (On(s_.LoopAllPages)) StartSlideShow();
  FillInformation(facts);
  Page(s_.CurrentPage).MakeThumbnails(s_.Titles);
  RunPreparation(true);
  return true;
}

void TForm1::LayOut() {
  SetBounds(0, 0, s_.ScreenWidth, s_.ScreenHeight);
  // fond stays hidden and without a picture until the first test draws one: a screenful of
  // pixels made now would only slow the way to the gallery.
  fond.SetBounds(0, 0, s_.ScreenWidth, s_.ScreenHeight);
  // Tool bar and page: 930 x 600 at scale 1, centred.
  const int s = s_.InterfaceScale;
  int left = (s_.ScreenWidth - kPageWidth * s) / 2, top = (s_.ScreenHeight - 600 * s) / 2 + 60 * s;
  for (int p = 0; p < 6; ++p) Page(p).SetPosition(left, top);
  Panel6.SetPosition((s_.ScreenWidth - Panel6.Width()) / 2, top - 60 * s);
  Panel1.SetPosition((s_.ScreenWidth - Panel1.Width()) / 2,
                     (s_.ScreenHeight - Panel1.Height()) / 2);
  Panel6.Show();
  Panel2.Show();
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
    Image& arrow = ArrowImage(a);
    arrow.SetSize(arrow.Picture().Width() * s_.InterfaceScale,
                  arrow.Picture().Height() * s_.InterfaceScale);
  }
}

// The four checks in order; the first that fails tells the user and ends the program.
bool TForm1::CheckEnvironment(const DisplayFacts& facts) {
  auto fail = [this](const std::string& text) {
    desktop_.ErrorBox(text);
    desktop_.Terminate();
    return false;
  };
  std::string problem = ScreenProblem(facts, s_.ScreenWidth, s_.ScreenHeight);
  if (!problem.empty()) return fail(problem);
  // The message names the folder that is missing, so that the user can make it.
  if (!PrepareDataFolder(s_.DataFolder, problem)) return fail(problem);
  // A whole desktop scale is laid out at; only another DPI needs the user's word.
  if (!WholeScaleDpi(facts.LogicalDpi) &&
      !desktop_.AskYesNo("Your screen resolution is not 96 DPI! Continue?")) {
    desktop_.Terminate();
    return false;
  }
  if (facts.Resampled) TellResampling(facts.LogicalDpi);
  return true;
}

// Once, until the user says otherwise: a fractional scale keeps test pixels from being exact.
void TForm1::TellResampling(int dpi) {
  if (ScaleNoteDismissed(s_.DataFolder)) return;
  if (!desktop_.NoteDontAskAgain(ScaleNoteText(dpi))) return;
  std::string why = DismissScaleNote(s_.DataFolder);
  if (!why.empty()) desktop_.ErrorBox(why);
}

// The interface follows the monitor's whole scale; the tests' text its DPI.
void TForm1::SetDpi(int dpi) {
  const int from = s_.InterfaceScale, to = InterfaceScaleOf(dpi);
  s_.ScreenDpi = dpi;
  s_.InterfaceScale = to;
  desktop_.SetInterfaceScale(to);
  for (Control* panel : std::initializer_list<Control*>{&Panel6, &Panel3, &Panel1, &Rates})
    RescaleControls(*panel, from, to);
  for (int p = 0; p < TestId::kPages; ++p) RescaleControls(Page(p), from, to);
}

std::string TForm1::ScreenProblem(const DisplayFacts& facts, int width, int height) const {
  if (std::string depth = ColourDepthRefusal(facts); !depth.empty()) return depth;
  if (width < kMinWidth || height < kMinHeight) return "Minimum video mode required is 1024 x 768!";
  return "";
}

// The next monitor in turn, when it passes the depth and size checks; otherwise the program
// says why and stays where it is.
void TForm1::NextMonitor() {
  int count = desktop_.MonitorCount(), from = desktop_.CurrentMonitor();
  DisplayFacts facts;
  int width = 0, height = 0;
  if (count < 2 || !desktop_.MoveToMonitor((from + 1) % count, facts, width, height)) return;
  std::string problem = ScreenProblem(facts, width, height);
  if (!problem.empty()) {
    desktop_.ErrorBox(problem);
    desktop_.MoveToMonitor(from, facts, width, height);
    return;
  }
  s_.ScreenWidth = width;
  s_.ScreenHeight = height;
  SetDpi(facts.LogicalDpi);
  s_.RefreshHz = facts.RefreshHz;
  fond.ClearPicture();
  LayOut();
  pages_.HideAll();
  ShowGalleryPage();
  bar_.FormCreate(width);
  FillInformation(facts);
}

// The monitor under test's own connector where the windowing system tells which it is;
// otherwise every connector is searched and the last attached monitor wins.
void TForm1::FillInformation(const DisplayFacts& facts) {
  edidHz_ = 0;
  inspection_.SetDisplay(facts);
  std::string separator = UserDecimalSeparator();
  Panel3.SetRows(0, VideoModeRows(facts, s_.ScreenWidth, s_.ScreenHeight, separator));
  try {
    ConnectorChoice choice = ChooseLocalConnector({facts.OutputName, facts.Edid});
    std::unique_ptr<RegistryConnection> registry = OpenLocalRegistry(choice.Connector);
    EdidBuffer edid{};
    InfoRows rows = ReadMonitorInfo(GetComputerNameText(), *registry, separator, &edid);
    if (trace_)  // the monitor's rows as the panel shows them, for scripts that check them
      for (const InfoRow& row : rows) trace_->Note("info-row " + row.Caption + ": " + row.Value);
    Panel3.SetRows(kVideoModeRowCount, rows);
    edidHz_ = PreferredTimingHz(edid);
  } catch (const std::exception& e) {
    // The program runs on with what start-up prepared; the error is shown as any other.
    desktop_.ErrorBox(e.what());
  }
}

void TForm1::FormClose() { s_.WorkBitmap = Bitmap(); }

}  // namespace pb
