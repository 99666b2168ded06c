// Greedy line breaking: as many words on a line as fit, long words cut by characters.
#include "toolkit/text/TextWrap.h"

#include <cstddef>

namespace pb {

namespace {

using Measure = std::function<int(const std::string&)>;

// Bytes of the UTF-8 character that starts at text[at].
std::size_t CharLength(const std::string& text, std::size_t at) {
  std::size_t n = 1;
  while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Cuts word into pieces that fit, each at least one character; all but the last go to lines.
std::string CutLongWord(std::string word, int maxWidth, const Measure& measure,
                        std::vector<std::string>& lines) {
  while (measure(word) > maxWidth) {
    std::size_t fit = CharLength(word, 0);
    for (std::size_t next = fit; next < word.size(); next += CharLength(word, next)) {
      if (measure(word.substr(0, next + CharLength(word, next))) > maxWidth) break;
      fit = next + CharLength(word, next);
    }
    if (fit >= word.size()) break;
    lines.push_back(word.substr(0, fit));
    word.erase(0, fit);
  }
  return word;
}

void WrapParagraph(const std::string& text, int maxWidth, const Measure& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    std::string joined = line.empty() ? word : line + " " + word;
    if (measure(joined) <= maxWidth) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line = CutLongWord(word, maxWidth, measure, lines);
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(const std::string& utf8, int maxWidth, const Measure& measure) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (true) {
    std::size_t end = utf8.find('\n', at);
    WrapParagraph(utf8.substr(at, end == std::string::npos ? std::string::npos : end - at),
                  maxWidth, measure, lines);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace pb
