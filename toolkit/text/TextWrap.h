// Breaking a message into lines that fit a width, at spaces where possible.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pb {

// Lines of utf8 no wider than maxWidth as measure reports widths. Line breaks in the text are
// kept; lines break at spaces, and a word wider than maxWidth is cut between characters
// (never inside one). Every line holds at least one character, so the result ends.
std::vector<std::string> WrapText(const std::string& utf8, int maxWidth,
                                  const std::function<int(const std::string&)>& measure);

}  // namespace pb
