// What the programs tell on their standard streams: text from outside made safe for a terminal,
// and whether the output got there at all.
#pragma once
#include <string>

namespace pb {

// The text with every control character (C0 U+0000 to U+001F, DEL, C1 U+0080 to U+009F) and
// every byte that is not UTF-8 replaced by U+FFFD, so that arguments, environment variables,
// file names and bytes from a device cannot drive a terminal. Line breaks are replaced too,
// unless keepLineBreaks (for a message of several lines made by the program itself).
std::string PrintableText(const std::string& text, bool keepLineBreaks = false);

// Flushes standard output. Returns "" when everything written there reached it, else one line
// saying why not, e.g. "cannot write to standard output: No space left on device".
std::string StandardOutputError();

}  // namespace pb
