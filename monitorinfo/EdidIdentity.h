// The monitor's identity from its EDID, for a check-up report: the information panel's texts
// for maker, product code, serial number and name, with the week and year of manufacture.
#pragma once
#include <string>

#include "monitorinfo/EdidBuffer.h"
#include "monitorinfo/RegistryConnection.h"

namespace pb {

struct EdidIdentity {
  bool Readable = false;  // false: no EDID was found or could be read; the rest is empty
  std::string Maker, ProductCode, SerialNumber, Name;
  int Week = 0, Year = 0;
};

// The identity in an EDID block; not readable when the block is all zero.
EdidIdentity IdentityOf(const EdidBuffer& edid);

// The identity of the monitor the registry finds (as the information panel finds it); not
// readable when the registry cannot be reached or a value cannot be read.
EdidIdentity ReadEdidIdentity(const std::string& computerName, RegistryConnection& registry);

}  // namespace pb
