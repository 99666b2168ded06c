// Where the program keeps its settings: Tarnwell/Pixbrook/ under the user's documents folder.
#pragma once
#include <optional>
#include <string>

namespace pb {

// The separator of the system's own paths; Windows takes either slash but writes backslashes.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The documents folder named by the user-dirs file in configHome (XDG_DOCUMENTS_DIR), else
// home/Documents. Empty home means the home cannot be determined: no documents folder.
std::optional<std::string> DocumentsFolderOf(const std::string& home,
                                             const std::string& configHome);

// The same for this user: the system's known documents folder where it keeps one (Windows),
// else from the home folder and $XDG_CONFIG_HOME (else home/.config).
std::optional<std::string> FindDocumentsFolder();

// Creates every missing folder along an absolute path. Returns "" when the whole path is a
// folder, else why the first missing one could not be made ("cannot make folder X: reason").
std::string MakeFolders(const std::string& path);

// Appends Tarnwell/Pixbrook/ to documents and creates the documents folder and the two below it
// where they are missing. Creation failures are not reported here: they show up when the
// settings file is written. Returns the data folder, always ending in '/'.
std::string MakeDataFolder(std::string documents);

// Sets dataFolder and creates it. False, with a message for the user naming the folder, when
// there is no documents folder and none can be made; the folders below it may fail later.
bool PrepareDataFolder(std::string& dataFolder, std::string& problem);

}  // namespace pb
