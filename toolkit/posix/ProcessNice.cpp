// Nice values through setpriority.
#include "toolkit/ProcessNice.h"

#include <sys/resource.h>

namespace pb {

bool SetProcessNice(int nice) { return setpriority(PRIO_PROCESS, 0, nice) == 0; }

}  // namespace pb
