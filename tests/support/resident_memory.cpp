/*
 * Picks one system query at compile time and brings its answer to bytes; a failed query and an
 * unlisted platform both give -1.
 */
#include "tests/support/resident_memory.h"

#if defined(__linux__)
#include <fstream>
#include <unistd.h>
#elif defined(__APPLE__)
#include <mach/mach.h>
#elif defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <psapi.h>
#endif

long long ResidentBytes()
{
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    // Resident pages are the second field, so the first is read only to get past it.
    if (!(statm >> size >> resident))
        return -1;
    // The file counts pages: 500 pages of 4096 bytes give 2048000.
    return resident * sysconf(_SC_PAGESIZE);
#elif defined(__APPLE__)
    mach_task_basic_info info{};
    mach_msg_type_number_t count = MACH_TASK_BASIC_INFO_COUNT;
    if (task_info(mach_task_self(), MACH_TASK_BASIC_INFO, reinterpret_cast<task_info_t>(&info), &count) !=
        KERN_SUCCESS)
        return -1;
    return static_cast<long long>(info.resident_size);
#elif defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long long>(counters.WorkingSetSize);
#else
    return -1;
#endif
}
