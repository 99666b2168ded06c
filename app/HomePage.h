// The address the help button opens.
#pragma once
#include <filesystem>
#include <string>

namespace pb {

// A file:// address for an absolute path, with every byte outside the unreserved set and '/'
// percent-encoded.
std::string FileUrl(const std::string& absolutePath);

// The build's home-page setting, or the user guide's file address when the setting is empty.
std::string HomePageAddress(const std::string& setting, const std::string& guidePath);
std::string HomePageAddress();

// The user guide for a program in exeFolder: the installed copy at installedGuide (relative
// to exeFolder), else sourceGuide when that exists (a program run from its build folder),
// else the installed path anyway.
std::filesystem::path FindGuide(const std::filesystem::path& exeFolder,
                                const std::filesystem::path& installedGuide,
                                const std::filesystem::path& sourceGuide);

}  // namespace pb
