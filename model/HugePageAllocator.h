// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

// Allocates large arrays on 2 MiB boundaries and asks the kernel to back them with
// huge pages where it offers them: one page fault and one TLB entry per 2 MiB
// instead of per 4 KiB, which is what a large hash table touched at random pays for.
// Small arrays come from the heap as usual.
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
        void* memory =
            std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        ::madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without huge pages all still works
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) {
        if (count * sizeof(T) < kHugePage) {
            ::operator delete(memory);
        } else {
            std::free(memory);
        }
    }

    template <class U>
    bool operator==(const CHugePageAllocator<U>&) const {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
};
