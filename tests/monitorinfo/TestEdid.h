// Builds EDID blocks for tests: header, manufacturer, fields, descriptors and checksum.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "monitorinfo/EdidBuffer.h"

namespace pb::test {

class TestEdid {
 public:
  TestEdid() : bytes_(128, 0) {
    const std::uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int k = 0; k < 8; ++k) bytes_[k] = header[k];
  }

  // Three letters A..Z packed as the manufacturer ID.
  TestEdid& Manufacturer(const char* letters) {
    unsigned id = ((letters[0] - 64) << 10) | ((letters[1] - 64) << 5) | (letters[2] - 64);
    return Set(8, {std::uint8_t(id >> 8), std::uint8_t(id & 0xFF)});
  }
  TestEdid& ProductCode(unsigned code) {
    return Set(10, {std::uint8_t(code & 0xFF), std::uint8_t(code >> 8)});
  }
  TestEdid& Set(int offset, std::initializer_list<std::uint8_t> values) {
    for (std::uint8_t v : values) bytes_.at(offset++) = v;
    return *this;
  }
  // A text descriptor: 00 00 00 tag 00, then the text bytes (up to 13), padded with `pad`.
  TestEdid& TextDescriptor(int index, std::uint8_t tag, const std::string& text,
                           std::uint8_t pad = 0x20) {
    int at = 54 + 18 * index;
    Set(at, {0, 0, 0, tag, 0});
    for (int k = 0; k < 13; ++k)
      bytes_[at + 5 + k] = k < int(text.size()) ? std::uint8_t(text[k]) : pad;
    return *this;
  }
  // Range limits: vertical min/max Hz, horizontal min/max kHz, pixel clock / 10 MHz.
  TestEdid& RangeDescriptor(int index, std::uint8_t vMin, std::uint8_t vMax, std::uint8_t hMin,
                            std::uint8_t hMax, std::uint8_t clock) {
    int at = 54 + 18 * index;
    Set(at, {0, 0, 0, 0xFD, 0, vMin, vMax, hMin, hMax, clock, 0x00, 0x0A});
    return Set(at + 12, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20});
  }
  // Eighteen bytes as they stand.
  TestEdid& RawDescriptor(int index, const std::vector<std::uint8_t>& bytes) {
    for (int k = 0; k < 18; ++k) bytes_[54 + 18 * index + k] = k < int(bytes.size()) ? bytes[k] : 0;
    return *this;
  }

  // The block with its checksum byte set.
  std::vector<std::uint8_t> Block() const {
    std::vector<std::uint8_t> block = bytes_;
    unsigned sum = 0;
    for (int k = 0; k < 127; ++k) sum += block[k];
    block[127] = std::uint8_t(-sum);
    return block;
  }
  EdidBuffer Buffer() const { return MakeEdidBuffer(Block()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A typical 24-inch digital monitor.
inline TestEdid TypicalMonitor() {
  return TestEdid()
      .Manufacturer("DEL")
      .ProductCode(0x40A5)
      .Set(12, {0x4C, 0x34, 0x35, 0x30})
      .Set(16, {10, 22, 1, 3, 0x80, 53, 30, 120, 0xEA})
      .TextDescriptor(1, 0xFF, "F525M1AB123L\n")
      .TextDescriptor(2, 0xFC, "DELL U2412M\n")
      .RangeDescriptor(3, 56, 76, 30, 83, 17);
}

}  // namespace pb::test
