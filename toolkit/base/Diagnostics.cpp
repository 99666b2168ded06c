// Text for the standard streams, and checks of them.
#include "toolkit/base/Diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "toolkit/base/Utf8.h"

namespace pb {

// Outside text is decoded and re-encoded one code point at a time with controls replaced, and both
// output layers are flushed to learn whether printed text arrived.
std::string PrintableText(const std::string& text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = DecodeUtf8(text, i);
    bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    AppendUtf8(out, control && !(keepLineBreaks && c == '\n') ? kReplacementCharacter : c);
  }
  return out;
}

std::string StandardOutputError() {
  // An error flag left by an earlier write can fail the check below though both flushes succeed;
  // errno may then stay 0, and no reason is appended.
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !std::ferror(stdout) && std::cout) return {};
  std::string line = "cannot write to standard output";
  return error ? line + ": " + std::strerror(error) : line;
}

}  // namespace pb
