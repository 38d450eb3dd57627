/*
 * Reads the process's memory figures from Linux's /proc files and from glibc's allocator
 * statistics. The functions share no state, and each call takes a fresh reading. A figure that
 * cannot be had comes back as an empty optional, so a caller can tell it from zero.
 */
#include "app/autoplay/ResidentMemory.h"

#include <unistd.h>

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gorvane::autoplay {

std::optional<long> ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return std::nullopt;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return std::nullopt;
    // statm counts in pages, so 2500 resident pages of 4096 bytes give 2500 * 4 = 10000.
    return resident * (pageSize / 1024);
}

std::optional<ResidentSplit> ResidentSplitKilobytes() {
    std::ifstream status("/proc/self/status");
    ResidentSplit split;
    int found = 0;
    std::string key;
    long value = 0;
    while (status >> key) {
        // A value is read only after a wanted key; everything else passes by as one more word.
        if (key == "RssAnon:" && status >> value) {
            split.anonymous = value;
            ++found;
        } else if (key == "RssFile:" && status >> value) {
            split.files = value;
            ++found;
        }
    }
    if (found < 2) return std::nullopt;
    return split;
}

std::optional<HeapFigures> HeapKilobytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = ::mallinfo2();
    const auto kb = [](std::size_t bytes) { return static_cast<long>(bytes / 1024); };
    // The arena figures leave out blocks mapped one by one, so those are added to get what is in
    // use.
    return HeapFigures{kb(info.uordblks + info.hblkhd), kb(info.arena), kb(info.hblkhd), kb(info.fordblks)};
#else
    return std::nullopt;
#endif
}

}  // namespace gorvane::autoplay
