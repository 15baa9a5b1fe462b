#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <cstdint>

// Bytes the heap holds for the program right now.
inline std::int64_t HeapInUse() {
    return static_cast<std::int64_t>(mallinfo2().uordblks);
}

// The process's peak resident memory so far, in bytes.
inline std::int64_t PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}
