// Opening an address with the desktop's default handler, without a shell command line.
#pragma once
#include <string>

namespace pb {

// Asks the desktop's opener (xdg-open) to open url (http, https or file address). Waits a
// moment for an opener that fails at once, then returns. False, with why, when no opener could
// be started or it reported that nothing could open the address.
bool OpenUrl(const std::string& url, std::string& why);

}  // namespace pb
