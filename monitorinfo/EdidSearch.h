// Finds the EDID block of the monitor attached now among the registry's monitor records.
#pragma once
#include <string>

#include "monitorinfo/EdidBuffer.h"
#include "monitorinfo/RegistryConnection.h"

namespace pb {

struct EdidSearchResult {
  bool Connected = false;  // false: the registry could not be reached and nothing was read
  EdidBuffer Edid{};       // all zero when no attached monitor had an EDID
};

// "\\127.0.0.1" for "." or the empty name, otherwise "\\" followed by the name.
std::string ConnectionTarget(const std::string& computerName);

// Reads every attached monitor's "EDID" in enumeration order into one buffer, so the last
// one wins and a shorter later value leaves the earlier bytes beyond it in place. The
// connection is released on every way out. Throws RegistryError when an "EDID" value is of a
// string or number type.
EdidSearchResult SearchMonitorEdid(RegistryConnection& registry, const std::string& computerName);

}  // namespace pb
