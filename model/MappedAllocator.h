// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

// Allocates large arrays mapped from the kernel directly: they go back to it when
// freed, where the heap, whose mapping threshold rises with every mapped array freed,
// would keep them resident past the peak of a load; room never touched takes no memory.
// Small arrays come from the heap as usual. With HugePages, arrays lie on 2 MiB
// boundaries and the kernel is asked to back them with huge pages where it offers them:
// one page fault and one TLB entry per 2 MiB instead of per 4 KiB, which is what a large
// table touched at random pays for. An array filled in order gains little from them,
// and would have the huge page it has reached backed whole.
template <class T, bool HugePages = false>
class CMappedAllocator {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = CMappedAllocator<U, HugePages>;
    };

    CMappedAllocator() = default;
    template <class U>
    CMappedAllocator(const CMappedAllocator<U, HugePages>&) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kMapFrom) {
            return static_cast<T*>(::operator new(bytes));
        }
        // Mapped larger by what aligning may skip, and cut down to the aligned pages.
        const std::size_t mapped = Rounded(bytes) + kAlign - kPage;
        void* memory =
            ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        char* const start = static_cast<char*>(memory);
        char* const aligned =
            start + (kAlign - reinterpret_cast<std::uintptr_t>(start) % kAlign) % kAlign;
        if (aligned != start) {
            ::munmap(start, static_cast<std::size_t>(aligned - start));
        }
        if (char* const end = aligned + Rounded(bytes); end != start + mapped) {
            ::munmap(end, static_cast<std::size_t>(start + mapped - end));
        }
        if constexpr (HugePages) {
            ::madvise(aligned, Rounded(bytes), MADV_HUGEPAGE);  // a hint: all works without
        }
        return reinterpret_cast<T*>(aligned);
    }

    void deallocate(T* memory, std::size_t count) {
        if (count * sizeof(T) < kMapFrom) {
            ::operator delete(memory);
        } else {
            ::munmap(memory, Rounded(count * sizeof(T)));
        }
    }

    template <class U>
    bool operator==(const CMappedAllocator<U, HugePages>&) const {
        return true;
    }

private:
    static constexpr std::size_t kPage = 4096;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kAlign = HugePages ? kHugePage : kPage;
    // Below this, the heap's holes are small, and its reused memory spares the page
    // faults that fresh mappings take, which cost as much as the rest of a short load.
    static constexpr std::size_t kMapFrom = std::size_t{1} << 20;

    static std::size_t Rounded(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }
};

// For large tables touched at random: indexes, counts by number, links.
template <class T>
using CHugePageAllocator = CMappedAllocator<T, true>;
