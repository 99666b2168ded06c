// The report's HTML page, written as well-formed markup with its pictures inlined as PNG.
#include "presentation/ReportHtml.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <sstream>

#include "toolkit/imagefile/PngFile.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

namespace {

// Builds the check-up report as one HTML string. ReportToHtml writes the head with kStyle, hands
// the same stream to the monitor, mode, steps and marks sections in turn, and ends with a Figure
// for pictures whose step was answered with a fault. The sections build their tables with Row,
// which inserts cells as they are, so report texts go through HtmlEscape first. ShrinkScreen
// prepares a picture beforehand and records the full screen size, from which Figure works out
// where the circles go.
constexpr char kStyle[] =
    "body{font-family:sans-serif;margin:2em;color:#111;max-width:60em}"
    "table{border-collapse:collapse;margin-bottom:1.5em}"
    "th,td{border:1px solid #999;padding:.25em .6em;text-align:left}"
    "th{background:#eee}.fault{color:#b00;font-weight:bold}.summary{font-size:1.2em}"
    ".swatch{display:inline-block;width:1em;height:1em;border:1px solid #000;"
    "vertical-align:middle;margin-right:.4em}"
    "figure{margin:0 0 1.5em 0;break-inside:avoid}"
    "@media print{body{margin:0}}";

// Reads three bytes as one 24-bit number and writes it as four 6-bit digits, padding a short last
// group with '='. The two bytes 4D 61, for example, give "TWE=".
std::string Base64(const std::vector<unsigned char>& bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for each group of three bytes, a started group included: 4 bytes reserve 8
  // characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    unsigned v = unsigned(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= unsigned(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= bytes[i + 2];
    out += digits[(v >> 18) & 63];
    out += digits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? digits[v & 63] : '=';
  }
  return out;
}

std::string Hex(TColor c) {
  // Seven characters and the terminator fill this exactly, as long as each channel stays within
  // two hex digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// Cells go in as markup, which lets the steps and marks tables pass spans; plain text must be
// escaped by the caller. The tag applies to the whole row, so "th" makes a header row.
std::string Row(std::initializer_list<std::string> cells, const char* tag = "td") {
  std::string row = "<tr>";
  for (const std::string& c : cells) row += std::string("<") + tag + ">" + c + "</" + tag + ">";
  return row + "</tr>\n";
}

std::string Seconds(std::int64_t ms) {
  char text[32];
  // The tenths are cut off, not rounded: 1999 ms becomes "1.9 s".
  std::snprintf(text, sizeof text, "%lld.%lld s", static_cast<long long>(ms / 1000),
                static_cast<long long>(ms % 1000 / 100));
  return text;
}

std::string TestText(const std::string& title, int family, int variant) {
  return HtmlEscape(title) + " (" + std::to_string(family) + ", " + std::to_string(variant) + ")";
}

void MonitorSection(std::ostringstream& out, const ReportMonitor& m) {
  out << "<h2>Monitor</h2>\n";
  // Without an EDID the note stands in for the identity rows, and the table below holds the
  // connector alone.
  if (!m.EdidReadable)
    out << "<p>No readable EDID: the monitor did not tell its maker, model or serial "
           "number.</p>\n";
  out << "<table>\n";
  if (m.EdidReadable) {
    // Week 0 means not given, so the year then stands by itself.
    std::string made = m.WeekOfManufacture > 0 ? "week " + std::to_string(m.WeekOfManufacture) +
                                                     " of " + std::to_string(m.YearOfManufacture)
                                               : std::to_string(m.YearOfManufacture);
    out << Row({"Maker", HtmlEscape(m.Maker)}) << Row({"Product code", HtmlEscape(m.ProductCode)})
        << Row({"Serial number", HtmlEscape(m.SerialNumber)}) << Row({"Name", HtmlEscape(m.Name)})
        << Row({"Manufactured", made});
  }
  out << Row({"Connector", m.Connector.empty() ? "unknown" : HtmlEscape(m.Connector)})
      << "</table>\n";
}

void ModeSection(std::ostringstream& out, const ReportMode& m) {
  out << "<h2>Mode</h2>\n<table>\n"
      << Row({"Pixels", std::to_string(m.Width) + " x " + std::to_string(m.Height)})
      << Row({"Refresh rate", m.RefreshHz > 0 ? std::to_string(m.RefreshHz) + " Hz" : "unknown"})
      << Row({"Colour depth", std::to_string(m.BitsPerPixel) + " bits per pixel"})
      << Row({"DPI", std::to_string(m.Dpi)})
      << Row({"Desktop scale", std::to_string(m.ScalePercent) + " %"}) << "</table>\n";
}

void StepsSection(std::ostringstream& out, const std::vector<ReportStep>& steps) {
  out << "<h2>Steps</h2>\n<table>\n" << Row({"#", "Step", "Test", "Answer", "Time"}, "th");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ReportStep& s = steps[i];
    std::string answer = AnswerWord(s.Answer);
    // Replaces the plain word from AnswerWord; the class name must match the .fault rule in
    // kStyle.
    if (s.Answer == StepAnswer::Fault) answer = "<span class=\"fault\">fault seen</span>";
    // Steps are numbered from 1 here and in the figure captions, so the two can be matched.
    out << Row({std::to_string(i + 1), HtmlEscape(s.Instruction),
                TestText(s.Test, s.Family, s.Variant), answer, Seconds(s.TimeMs)});
  }
  out << "</table>\n";
}

void MarksSection(std::ostringstream& out, const std::vector<PixelMark>& marks) {
  out << "<h2>Marked pixels</h2>\n";
  if (marks.empty()) {
    out << "<p>No pixel was marked.</p>\n";
    return;
  }
  out << "<table>\n" << Row({"Test", "X", "Y", "Colour drawn"}, "th");
  for (const PixelMark& m : marks) {
    // The swatch is an empty span that gets its size from kStyle and its colour inline; the hex
    // and decimal values after it keep the colour readable when backgrounds are not printed.
    std::string colour = "<span class=\"swatch\" style=\"background:" + Hex(m.Colour) +
                         "\"></span>" + Hex(m.Colour) + " (" + std::to_string(RedOf(m.Colour)) +
                         ", " + std::to_string(GreenOf(m.Colour)) + ", " +
                         std::to_string(BlueOf(m.Colour)) + ")";
    out << Row(
        {TestText(m.Test, m.Family, m.Variant), std::to_string(m.X), std::to_string(m.Y), colour});
  }
  out << "</table>\n";
}

// The picture with a ring around every mark of its test, drawn over it in SVG.
void Figure(std::ostringstream& out, const CheckReport& r, const StepPicture& p) {
  // p.Step must be a valid index into r.Steps; ReportToHtml checks that before calling.
  const ReportStep& step = r.Steps[p.Step];
  std::vector<unsigned char> png;
  std::string error;
  int w = p.Picture.Width(), h = p.Picture.Height();
  // Leaves before anything is written, so a picture that is empty or cannot be encoded leaves no
  // half-open figure in the page.
  if (p.Picture.Empty() || !EncodePng(p.Picture, png, error)) return;
  // Factors from screen pixels to picture pixels; the lower limit of 1 prevents a division by zero
  // when the screen size is 0, as in a default StepPicture.
  double sx = double(w) / std::max(1, p.ScreenWidth), sy = double(h) / std::max(1, p.ScreenHeight);
  out << "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 " << w << " " << h << "\">\n<image width=\"" << w << "\" height=\"" << h
      << "\" href=\"data:image/png;base64," << Base64(png) << "\"/>\n";
  for (const PixelMark& m : r.Marks) {
    if (m.Family != step.Family || m.Variant != step.Variant) continue;
    char circle[400];
    // Adding 0.5 aims at the middle of the pixel: for a screen 1920 wide shrunk to 480, sx is 0.25
    // and a mark at X 100 gets cx 25.1. The wider white circle is drawn first, so that the red one
    // over it keeps a light edge on dark pictures.
    std::snprintf(circle, sizeof circle,
                  "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"8\" fill=\"none\" stroke=\"#fff\" "
                  "stroke-width=\"4\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"8\" fill=\"none\" "
                  "stroke=\"#e00\" stroke-width=\"2\"/>",
                  (m.X + 0.5) * sx, (m.Y + 0.5) * sy, (m.X + 0.5) * sx, (m.Y + 0.5) * sy);
    out << "<g><title>" << m.X << ", " << m.Y << "</title>" << circle << "</g>\n";
  }
  out << "</svg>\n<figcaption>Step " << p.Step + 1 << ": " << HtmlEscape(step.Instruction)
      << " &#8212; " << TestText(step.Test, step.Family, step.Variant)
      << "</figcaption>\n</figure>\n";
}

}  // namespace

// Goes over the source once, so the ampersand of an entity just written is not escaped again.
// Bytes outside ASCII pass through unchanged, which keeps UTF-8 text whole for the charset the
// page declares.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

StepPicture ShrinkScreen(std::size_t step, const Bitmap& screen, int width, int height) {
  StepPicture p;
  p.Step = step;
  p.ScreenWidth = screen.Width();
  p.ScreenHeight = screen.Height();
  // Returns with Picture still empty, which Figure skips, and keeps an empty screen away from the
  // divisions below.
  if (screen.Empty() || width <= 0 || height <= 0) return p;
  // The larger of the two shrink factors keeps the whole screen inside width x height.
  int w = width, h = int(std::int64_t(screen.Height()) * width / screen.Width());
  // Too tall at full width, so the height decides instead: 1920 x 1080 into 480 x 200 first gives
  // 480 x 270, then 355 x 200.
  if (h > height) {
    h = height;
    w = int(std::int64_t(screen.Width()) * height / screen.Height());
  }
  // A very long, narrow screen can round down to 0 on one side, hence at least one pixel.
  p.Picture.Allocate(std::max(1, w), std::max(1, h));
  Canvas(p.Picture).StretchDraw(p.Picture.Bounds(), screen, ScaleFilter::Good);
  return p;
}

std::string ReportToHtml(const CheckReport& r, const std::vector<StepPicture>& pictures) {
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      << "<title>Pixbrook check-up " << HtmlEscape(r.Created) << "</title>\n<style>" << kStyle
      << "</style>\n</head>\n<body>\n<h1>Monitor check-up</h1>\n<p class=\"summary\">"
      << HtmlEscape(ReportSummary(r)) << "</p>\n<p>Made on " << HtmlEscape(r.Created)
      << " by Pixbrook " << HtmlEscape(r.ProgramVersion) << ".</p>\n";
  MonitorSection(out, r.Monitor);
  ModeSection(out, r.Mode);
  StepsSection(out, r.Steps);
  MarksSection(out, r.Marks);
  bool any = false;
  for (const StepPicture& p : pictures) {
    // The range check has to come before the step is looked up.
    if (p.Step >= r.Steps.size() || r.Steps[p.Step].Answer != StepAnswer::Fault) continue;
    // Written with the first picture that passes the test above, so a report without one gets no
    // such heading.
    if (!any) out << "<h2>Steps with a fault</h2>\n";
    any = true;
    Figure(out, r, p);
  }
  out << "</body>\n</html>\n";
  return out.str();
}

}  // namespace pb
