// The process's scheduling priority as a nice value.
#pragma once

namespace pb {

// Asks for the nice value (-20 highest .. 19 lowest) for the whole process. Returns false
// when the system refuses, e.g. a higher priority without the right to it.
bool SetProcessNice(int nice);

}  // namespace pb
