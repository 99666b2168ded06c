// The monitor half of the information panel: search the registry, decode what it found.
#pragma once
#include <memory>
#include <string>

#include "monitorinfo/ConnectorMatch.h"
#include "monitorinfo/EdidBuffer.h"
#include "monitorinfo/InfoRow.h"
#include "monitorinfo/RegistryConnection.h"

namespace pb {

// The thirteen EDID rows for the monitor attached now: "N/A" everywhere when the registry
// cannot be reached, the decoded all-zero block when no attached monitor has an EDID.
// Throws RegistryError when an "EDID" value has a string or number type; the rows then keep
// their empty values (EmptyEdidRows). edid, when given, gets the block that was decoded (all
// zero when none was).
InfoRows ReadMonitorInfo(const std::string& computerName, RegistryConnection& registry,
                         const std::string& decimalSeparator, EdidBuffer* edid = nullptr);

// This machine's monitor records: the DRM connectors on Linux (only `connector`, a folder
// such as card0-DP-1, when it is set), the registry on Windows (only the monitor instance
// `connector`, such as DEL4098\5&2a1b&0&UID4352 under the DISPLAY key, when it is set).
std::unique_ptr<RegistryConnection> OpenLocalRegistry(const std::string& connector = "");

// The DRM connector of the monitor the windowing system describes; on Windows the monitor
// instance of the display device named as the output (\\.\DISPLAY1).
ConnectorChoice ChooseLocalConnector(const MonitorIdentity& monitor);

}  // namespace pb
