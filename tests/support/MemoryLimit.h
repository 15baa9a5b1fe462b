// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// AddressSanitizer ends the process when an allocation fails, whatever its options:
// operator new never gets to throw there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAllocationFailureThrows = false;
#elif defined(__has_feature)
inline constexpr bool kAllocationFailureThrows = !__has_feature(address_sanitizer);
#else
inline constexpr bool kAllocationFailureThrows = true;
#endif

// The address space this process has mapped, in bytes.
inline rlim_t MappedBytes() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Lets this process's address space grow by at most growth bytes from here on;
// returns the limit that held before.
inline rlimit LimitAddressSpaceGrowth(rlim_t growth) {
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    const rlimit tight{MappedBytes() + growth, limit.rlim_max};
    ::setrlimit(RLIMIT_AS, &tight);
    return limit;
}
