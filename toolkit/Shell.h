// Opening an address with the desktop's default handler, without a shell command line.
#pragma once
#include <string>

namespace pb {

// Asks the desktop to open url (http, https or file address). Returns at once; false when
// the request could not be made.
bool OpenUrl(const std::string& url);

}  // namespace pb
