// The monitor's identity for reports, decoded as the information panel decodes it.
#include "monitorinfo/EdidIdentity.h"

#include <algorithm>

#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidSearch.h"
#include "monitorinfo/RegistryError.h"

namespace pb {

namespace {

// Rows of DecodeEdidRows, in panel order.
enum { kModel = 0, kSerial = 1, kMaker = 2, kProduct = 5 };

}  // namespace

EdidIdentity IdentityOf(const EdidBuffer& edid) {
  EdidIdentity id;
  id.Readable = std::any_of(edid.begin(), edid.begin() + kEdidBaseBlockSize,
                            [](std::uint8_t b) { return b != 0; });
  if (!id.Readable) return id;
  InfoRows rows = DecodeEdidRows(edid, ".");
  id.Name = rows[kModel].Value;
  id.SerialNumber = rows[kSerial].Value;
  id.Maker = rows[kMaker].Value;
  id.ProductCode = rows[kProduct].Value;
  id.Week = edid[16];
  id.Year = 1990 + edid[17];
  return id;
}

EdidIdentity ReadEdidIdentity(const std::string& computerName, RegistryConnection& registry) {
  try {
    EdidSearchResult found = SearchMonitorEdid(registry, computerName);
    if (found.Connected) return IdentityOf(found.Edid);
  } catch (const RegistryError&) {
    // A value of the wrong type: the monitor's identity is unknown, as on the panel.
  }
  return {};
}

}  // namespace pb
