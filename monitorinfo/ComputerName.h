// The local computer's name, as the monitor search addresses its registry.
#pragma once
#include <string>

namespace pb {

// This machine's name, at most 15 characters; empty when it cannot be had or is longer.
std::string GetComputerNameText();

}  // namespace pb
