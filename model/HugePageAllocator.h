// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

// Allocates large arrays on 2 MiB boundaries and asks the kernel to back them with
// huge pages where it offers them: one page fault and one TLB entry per 2 MiB
// instead of per 4 KiB, which is what a large hash table touched at random pays for.
// They are mapped from the kernel directly and go back to it when freed, where the
// heap would keep those below its mapping threshold. Small arrays come from the heap
// as usual.
template <class T>
class CHugePageAllocator {
public:
    using value_type = T;

    CHugePageAllocator() = default;
    template <class U>
    CHugePageAllocator(const CHugePageAllocator<U>&) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kHugePage) {
            return static_cast<T*>(::operator new(bytes));
        }
        // Mapped a huge page larger, and cut down to the aligned pages within.
        const std::size_t mapped = Rounded(bytes) + kHugePage;
        void* memory =
            ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        char* const start = static_cast<char*>(memory);
        char* const aligned =
            start + (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
        if (aligned != start) {
            ::munmap(start, static_cast<std::size_t>(aligned - start));
        }
        if (char* const end = aligned + Rounded(bytes); end != start + mapped) {
            ::munmap(end, static_cast<std::size_t>(start + mapped - end));
        }
        ::madvise(aligned, Rounded(bytes),
                  MADV_HUGEPAGE);  // a hint: without huge pages all still works
        return reinterpret_cast<T*>(aligned);
    }

    void deallocate(T* memory, std::size_t count) {
        if (count * sizeof(T) < kHugePage) {
            ::operator delete(memory);
        } else {
            ::munmap(memory, Rounded(count * sizeof(T)));
        }
    }

    template <class U>
    bool operator==(const CHugePageAllocator<U>&) const {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    static std::size_t Rounded(std::size_t bytes) {
        return (bytes + kHugePage - 1) / kHugePage * kHugePage;
    }
};
