#include "app/autoplay/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace gorvane::autoplay {

std::optional<long> ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return std::nullopt;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return std::nullopt;
    return resident * (pageSize / 1024);
}

}  // namespace gorvane::autoplay
