// Fuzz entry point: file content through the EDID reader and the decoding, checking that the
// rows stay whole and their texts valid UTF-8 whatever the bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "monitorinfo/EdidDecode.h"
#include "monitorinfo/EdidFile.h"
#include "monitorinfo/TextCodec.h"
#include "toolkit/base/Diagnostics.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckRows(const pb::InfoRows& rows) {
  Require(rows.size() == pb::kEdidRowCount);
  for (int k = 0; k < pb::kEdidRowCount; ++k) {
    Require(rows[k].Caption == pb::kEdidCaptions[k]);
    Require(pb::Utf16ToUtf8(pb::Utf8ToUtf16(rows[k].Value)) == rows[k].Value);
    std::string shown = pb::PrintableText(rows[k].Value);
    for (unsigned char c : shown) Require(c >= 0x20 && c != 0x7F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> content(data, size);
  std::string error;
  if (auto bytes = pb::ParseEdidContent(content, error)) {
    Require(!bytes->empty() && error.empty());
    CheckRows(pb::DecodeEdidRows(pb::MakeEdidBuffer(*bytes), "."));
  } else {
    Require(!error.empty());
  }
  CheckRows(pb::DecodeEdidRows(pb::MakeEdidBuffer(content), ","));
  return 0;
}
