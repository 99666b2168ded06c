// Where the program keeps its settings: Tarnwell/Pixbrook/ under the user's documents folder.
#pragma once
#include <optional>
#include <string>

namespace pb {

// The documents folder named by the user-dirs file in configHome (XDG_DOCUMENTS_DIR), else
// home/Documents. Empty home means the home cannot be determined: no documents folder.
std::optional<std::string> DocumentsFolderOf(const std::string& home, const std::string& configHome);

// The same for this user: the home folder and $XDG_CONFIG_HOME (else home/.config).
std::optional<std::string> FindDocumentsFolder();

// Appends Tarnwell/Pixbrook/ to documents and creates the documents folder and the two below it
// where they are missing. Creation failures are not reported here: they show up when the
// settings file is written. Returns the data folder, always ending in '/'.
std::string MakeDataFolder(std::string documents);

// Sets dataFolder and creates it; false when the documents folder cannot be found.
bool PrepareDataFolder(std::string& dataFolder);

}  // namespace pb
