// The operating system's services that the program uses, in one place: toolkit/posix
// implements them for POSIX systems; a port to another system implements this header.
#pragma once
#include <string>

namespace pb {

// Call first in main. A write to a pipe whose reader has gone fails with an error instead of
// ending the process (SIGPIPE is ignored), and a standard stream that is closed is opened on a
// device that refuses writes (/dev/full; /dev/null for input), so that no file the program
// opens takes its number and gets what was meant for the user.
void GuardStandardStreams();

// The user's home folder: $HOME, else the user database's entry; empty when neither is known.
std::string HomeFolder();

// Makes one folder, readable by all and writable by its owner. Returns "" when path is a folder
// afterwards (made now or there already), else why not: "a file of that name is in the way"
// or the system's reason ("Permission denied", "Read-only file system").
std::string MakeFolder(const std::string& path);

// The computer's network name; empty when it cannot be read.
std::string HostName();

// The decimal separator of the user's number format; empty when it cannot be read.
std::string LocaleDecimalSeparator();

// Asks for the nice value (-20 highest .. 19 lowest) for the whole process. False when the
// system refuses, e.g. a higher priority without the right to it.
bool SetProcessNice(int nice);

// The largest number of simultaneous contacts that the kernel's touch device of this name
// reports (any direct touch device when name is empty or matches none); 0 when there is none.
// The roots of the device tree and of the device nodes are parameters for tests.
int TouchContactSlots(const std::string& name, const std::string& sysRoot = "/sys/class/input",
                      const std::string& devRoot = "/dev/input");

}  // namespace pb
