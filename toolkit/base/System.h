// The operating system's services that the program uses, in one place: toolkit/posix
// implements them for POSIX systems, toolkit/win32 for Windows. Text is UTF-8 throughout.
#pragma once
#include <optional>
#include <string>

namespace pb {

// Call first in main. A write to a pipe whose reader has gone fails with an error instead of
// ending the process (SIGPIPE is ignored), and a standard stream that is closed is opened on a
// device that refuses writes (/dev/full; /dev/null for input), so that no file the program
// opens takes its number and gets what was meant for the user. Nothing to do on Windows.
void GuardStandardStreams();

// The user's home folder: $HOME, else the user database's entry (Windows: the profile
// folder); empty when neither is known.
std::string HomeFolder();

// The user's documents folder where the system keeps a record of it (Windows: the known
// Documents folder); nothing where the desktop's own conventions decide (the XDG user
// folders on Linux) or the system cannot tell.
std::optional<std::string> KnownDocumentsFolder();

// Makes one folder, readable by all and writable by its owner. Returns "" when path is a folder
// afterwards (made now or there already), else why not: "a file of that name is in the way"
// or the system's reason ("Permission denied", "Read-only file system").
std::string MakeFolder(const std::string& path);

// Whether standard output reaches anyone, so that printed text is seen. Always on POSIX. A
// Windows program without a console of its own writes to the console of the program that
// started it (attached here) or to the file or pipe it was given; false when there is neither.
bool AttachStandardOutput();

// The computer's network name; empty when it cannot be read.
std::string HostName();

// The decimal separator of the user's number format; empty when it cannot be read.
std::string LocaleDecimalSeparator();

// Asks for the nice value (-20 highest .. 19 lowest) for the whole process; on Windows the
// priority class that corresponds (19 idle, 1..18 below normal, 0 normal, -1..-10 high,
// -11..-20 real-time). False when the system refuses, e.g. a higher priority without the
// right to it.
bool SetProcessNice(int nice);

// The largest number of simultaneous contacts that the kernel's touch device of this name
// reports (any direct touch device when name is empty or matches none); 0 when there is none.
// The roots of the device tree and of the device nodes are parameters for tests. On Windows,
// the system's figure for all its touch input (the arguments are not used).
int TouchContactSlots(const std::string& name, const std::string& sysRoot = "/sys/class/input",
                      const std::string& devRoot = "/dev/input");

}  // namespace pb
