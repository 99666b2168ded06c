// The pixbrook-cli commands that show monitor information: edid FILE and info.
#pragma once
#include <string>
#include <vector>

namespace pb {

// edid FILE: the thirteen EDID rows decoded from a raw or hex-text EDID file.
int EdidCommand(const std::vector<std::string>& args);

// info: the nineteen rows of the information panel for this machine, then the EDID's and
// the mode's refresh rates.
int InfoCommand(const std::vector<std::string>& args);

}  // namespace pb
