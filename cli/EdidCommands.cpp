// The pixbrook-cli commands that show monitor information: edid FILE and info.
#include "cli/EdidCommands.h"

#include <iostream>

#include "cli/Complain.h"
#include "monitorinfo/ComputerName.h"
#include "monitorinfo/DecimalSeparator.h"
#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidFile.h"
#include "monitorinfo/MonitorInfo.h"
#include "monitorinfo/RefreshRates.h"
#include "monitorinfo/RegistryError.h"
#include "monitorinfo/TextCodec.h"
#include "monitorinfo/VideoModeRows.h"
#include "toolkit/base/Diagnostics.h"
#include "toolkit/display/DisplayFacts.h"
#include "toolkit/display/Monitors.h"

namespace pb {

namespace {

// Names and serial numbers come from the device or the file: keep their controls off the terminal.
void PrintRows(const InfoRows& rows) {
  for (const InfoRow& row : rows)
    std::cout << row.Caption << ": " << PrintableText(row.Value) << "\n";
}

}  // namespace

int EdidCommand(const std::vector<std::string>& args) {
  if (args.size() != 2) return Complain("usage: pixbrook-cli edid FILE");
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = ReadEdidFile(args[1], error);
  if (!bytes) return Complain(error);
  PrintRows(DecodeEdidRows(MakeEdidBuffer(*bytes), UserDecimalSeparator()));
  return 0;
}

int InfoCommand(const std::vector<std::string>& args) {
  const bool chosen = args.size() == 3 && args[1] == "--monitor";
  int monitor = 0;
  if (args.size() != 1 && !chosen) return Complain("usage: pixbrook-cli info [--monitor N]");
  if (chosen) {
    if (!ParseMonitorNumber(args[2], monitor))
      return Complain("bad monitor number '" + args[2] + "' (1 upward)");
  }
  std::string separator = UserDecimalSeparator();
  DisplayFacts facts = QueryDisplayFacts(monitor);
  if (chosen && !facts.Available) return Complain("there is no monitor " + args[2]);
  InfoRows rows = VideoModeRows(facts, facts.Width, facts.Height, separator);
  InfoRows edidRows = EmptyEdidRows();
  MonitorIdentity identity{facts.OutputName, facts.Edid};
  ConnectorChoice choice = ChooseLocalConnector(identity);
  std::string error;
  EdidBuffer edid{};
  try {
    std::unique_ptr<RegistryConnection> registry = OpenLocalRegistry(choice.Connector);
    edidRows = ReadMonitorInfo(GetComputerNameText(), *registry, separator, &edid);
  } catch (const RegistryError& e) {
    error = e.what();  // like the panel: the EDID rows stay empty and the error is shown
  }
  rows.insert(rows.end(), edidRows.begin(), edidRows.end());
  // No window here, so no frames to measure: the EDID's and the mode's rates only.
  InfoRows rates = RefreshRateRows(PreferredTimingHz(edid), facts.RefreshHz, {}, separator);
  rows.insert(rows.end(), rates.begin(), rates.end());
  PrintRows(rows);
  if (chosen) std::cout << "Connector: " << PrintableText(DescribeChoice(choice, identity)) << "\n";
  return error.empty() ? 0 : Complain(error);
}

}  // namespace pb
