// The report's JSON twin: writing, and reading back with every field checked.
#include "presentation/ReportJson.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pb {

namespace {

using Json = nlohmann::json;
// Writes a check-up report as JSON text and reads it back. For writing, small functions turn each
// struct into an object; for reading, their counterparts rebuild it through Field, Text, Flag,
// Number and List, which throw BadField at the first problem. ReportOf checks format and schema
// before the other fields, and ReportFromJson turns the exception into false and a message. Key
// names must stay the same on both sides; the summary is written but not read back.
constexpr char kFormat[] = "pixbrook-checkup-report";
// Highest pixel index accepted for a mark. Indexes start at 0, so ModeOf accepts a width or height
// one larger, up to 16384.
constexpr int kLargestCoordinate = 16383;

// A field that is missing, of the wrong kind or out of range.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ColourHex(TColor c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// Returns a reference into object, which must therefore outlive the result. The presence check is
// essential, because operator[] on a const JSON object has undefined behaviour for a missing key.
const Json& Field(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name))
    throw BadField(std::string("\"") + name + "\" is missing");
  return object[name];
}

std::string Text(const Json& object, const char* name) {
  const Json& v = Field(object, name);
  if (!v.is_string()) throw BadField(std::string("\"") + name + "\" is not a text");
  return v.get<std::string>();
}

bool Flag(const Json& object, const char* name) {
  const Json& v = Field(object, name);
  if (!v.is_boolean()) throw BadField(std::string("\"") + name + "\" is not true or false");
  return v.get<bool>();
}

// Both limits are themselves allowed, and a number written as 3.0 is refused because it parses as
// floating point. An unsigned value too large for long long turns negative when converted and
// fails the low limit, which is 0 or 1 in the calls here.
long long Number(const Json& object, const char* name, long long low, long long high) {
  const Json& v = Field(object, name);
  if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
    throw BadField(std::string("\"") + name + "\" is not a whole number from " +
                   std::to_string(low) + " to " + std::to_string(high));
  return v.get<long long>();
}

const Json& List(const Json& object, const char* name) {
  const Json& v = Field(object, name);
  if (!v.is_array()) throw BadField(std::string("\"") + name + "\" is not a list");
  return v;
}

TColor ColourOf(const Json& object, const char* name) {
  std::string hex = Text(object, name);
  // The length is tested first, so the loop and the substrings below stay inside the text.
  bool written = hex.size() == 7 && hex[0] == '#';
  // Stops at the first character that is not a hex digit; the cast is needed because isxdigit does
  // not accept negative char values.
  for (std::size_t i = 1; written && i < hex.size(); ++i)
    written = std::isxdigit(static_cast<unsigned char>(hex[i])) != 0;
  if (!written) throw BadField(std::string("\"") + name + "\" is not a colour written #RRGGBB");
  // Reads the two digits at a position: "#40A5FF" gives 64, 165 and 255 at 1, 3 and 5. The digits
  // are already checked, so stoul does not throw.
  auto byte = [&hex](int at) { return int(std::stoul(hex.substr(at, 2), nullptr, 16)); };
  return Rgb(byte(1), byte(3), byte(5));
}

StepAnswer AnswerOf(const Json& object) {
  std::string word = Text(object, "answer");
  // Compares with the words AnswerWord produces, so writing and reading share one source. A new
  // StepAnswer value has to be added to this list to be readable.
  for (StepAnswer a : {StepAnswer::NotReached, StepAnswer::LooksRight, StepAnswer::Fault})
    if (word == AnswerWord(a)) return a;
  throw BadField("\"answer\" is not one of \"ok\", \"fault\", \"not reached\"");
}

Json MonitorJson(const ReportMonitor& m) {
  return {{"edidReadable", m.EdidReadable},
          {"maker", m.Maker},
          {"productCode", m.ProductCode},
          {"serialNumber", m.SerialNumber},
          {"name", m.Name},
          {"weekOfManufacture", m.WeekOfManufacture},
          {"yearOfManufacture", m.YearOfManufacture},
          {"connector", m.Connector}};
}

ReportMonitor MonitorOf(const Json& j) {
  ReportMonitor m;
  m.EdidReadable = Flag(j, "edidReadable");
  m.Maker = Text(j, "maker");
  m.ProductCode = Text(j, "productCode");
  m.SerialNumber = Text(j, "serialNumber");
  m.Name = Text(j, "name");
  // 0 has to pass, as it stands for a week that is not given.
  m.WeekOfManufacture = int(Number(j, "weekOfManufacture", 0, 255));
  m.YearOfManufacture = int(Number(j, "yearOfManufacture", 0, 9999));
  m.Connector = Text(j, "connector");
  return m;
}

Json ModeJson(const ReportMode& m) {
  return {{"width", m.Width},
          {"height", m.Height},
          {"refreshHz", m.RefreshHz},
          {"bitsPerPixel", m.BitsPerPixel},
          {"dpi", m.Dpi},
          {"scalePercent", m.ScalePercent}};
}

ReportMode ModeOf(const Json& j) {
  ReportMode m;
  m.Width = int(Number(j, "width", 0, kLargestCoordinate + 1));
  m.Height = int(Number(j, "height", 0, kLargestCoordinate + 1));
  m.RefreshHz = int(Number(j, "refreshHz", 0, 10000));
  m.BitsPerPixel = int(Number(j, "bitsPerPixel", 0, 64));
  m.Dpi = int(Number(j, "dpi", 0, 10000));
  m.ScalePercent = int(Number(j, "scalePercent", 0, 10000));
  return m;
}

Json StepJson(const ReportStep& s) {
  return {{"name", s.Name},     {"instruction", s.Instruction},
          {"family", s.Family}, {"variant", s.Variant},
          {"test", s.Test},     {"answer", AnswerWord(s.Answer)},
          {"timeMs", s.TimeMs}};
}

ReportStep StepOf(const Json& j) {
  ReportStep s;
  s.Name = Text(j, "name");
  s.Instruction = Text(j, "instruction");
  // MarkOf repeats these family and variant ranges, so a change to them belongs in both places.
  s.Family = int(Number(j, "family", 1, 25));
  s.Variant = int(Number(j, "variant", 0, 6));
  s.Test = Text(j, "test");
  s.Answer = AnswerOf(j);
  s.TimeMs = Number(j, "timeMs", 0, 1LL << 50);
  return s;
}

Json MarkJson(const PixelMark& m) {
  return {{"family", m.Family}, {"variant", m.Variant},         {"test", m.Test}, {"x", m.X},
          {"y", m.Y},           {"colour", ColourHex(m.Colour)}};
}

PixelMark MarkOf(const Json& j) {
  PixelMark m;
  m.Family = int(Number(j, "family", 1, 25));
  m.Variant = int(Number(j, "variant", 0, 6));
  m.Test = Text(j, "test");
  m.X = int(Number(j, "x", 0, kLargestCoordinate));
  m.Y = int(Number(j, "y", 0, kLargestCoordinate));
  m.Colour = ColourOf(j, "colour");
  return m;
}

CheckReport ReportOf(const Json& j) {
  // Tested by itself so that a list or a bare value gets its own message.
  if (!j.is_object()) throw BadField("it is not a JSON object");
  // Checked before the other fields, so unrelated JSON is reported as such and not as a report
  // with something missing.
  if (!j.contains("format") || !j["format"].is_string() || j["format"] != kFormat)
    throw BadField("it is not a Pixbrook check-up report");
  // The wide range lets a higher schema number through to the comparison below, whose message
  // names both schemas.
  long long schema = Number(j, "schema", 0, 1LL << 30);
  if (schema != kReportSchemaVersion)
    throw BadField("its schema " + std::to_string(schema) + " is not the schema " +
                   std::to_string(kReportSchemaVersion) + " this version reads");
  CheckReport r;
  r.Created = Text(j, "created");
  r.ProgramVersion = Text(Field(j, "program"), "version");
  r.Monitor = MonitorOf(Field(j, "monitor"));
  r.Mode = ModeOf(Field(j, "mode"));
  // List order is kept, and the first bad element ends the whole reading.
  for (const Json& s : List(j, "steps")) r.Steps.push_back(StepOf(s));
  for (const Json& m : List(j, "marks")) r.Marks.push_back(MarkOf(m));
  r.EndedEarly = Flag(j, "endedEarly");
  return r;
}

}  // namespace

std::string ReportToJson(const CheckReport& r) {
  // Started as arrays because a default Json is null: a report without marks would otherwise write
  // null, which List refuses on reading.
  Json steps = Json::array(), marks = Json::array();
  for (const ReportStep& s : r.Steps) steps.push_back(StepJson(s));
  for (const PixelMark& m : r.Marks) marks.push_back(MarkJson(m));
  Json j = {{"format", kFormat},
            {"schema", kReportSchemaVersion},
            {"created", r.Created},
            {"program", {{"name", "Pixbrook"}, {"version", r.ProgramVersion}}},
            {"monitor", MonitorJson(r.Monitor)},
            {"mode", ModeJson(r.Mode)},
            {"steps", steps},
            {"marks", marks},
            {"endedEarly", r.EndedEarly},
            {"summary", ReportSummary(r)}};
  // Texts from the monitor may hold bytes that are not UTF-8: they are written as U+FFFD.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool ReportFromJson(const std::string& text, CheckReport& report, std::string& error) {
  // With exceptions turned off, bad text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "the file is not JSON text (damaged or cut short)";
    return false;
  }
  try {
    // The assignment happens only once ReportOf has returned a complete report, so a BadField
    // leaves the caller's report untouched.
    report = ReportOf(j);
    return true;
  } catch (const BadField& e) {
    error = e.what();
  }
  return false;
}

}  // namespace pb
