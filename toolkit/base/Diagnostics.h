// What the programs tell on their standard streams beyond their output: whether the output got
// there at all.
#pragma once
#include <string>

namespace pb {

// Flushes standard output. Returns "" when everything written there reached it, else one line
// saying why not, e.g. "cannot write to standard output: No space left on device".
std::string StandardOutputError();

}  // namespace pb
