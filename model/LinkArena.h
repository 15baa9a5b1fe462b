// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "model/MappedAllocator.h"

// Memory for the link lists of one word table, cut from large blocks that all go
// back at once: one allocation where each list would make its own, and the links of
// a bulk load lie side by side in memory touched once. A list that grows leaves its
// old room unused until the arena is released.
class CLinkArena : public std::pmr::memory_resource {
public:
    CLinkArena() = default;
    ~CLinkArena() override { Release(); }
    CLinkArena(const CLinkArena&) = delete;
    CLinkArena& operator=(const CLinkArena&) = delete;

    // Makes sure that bytes more can be handed out from one block.
    void Expect(std::size_t bytes) {
        if (bytes > m_nLeft) {
            AddBlock(bytes);
        }
    }

    // Gives every block back; whatever was handed out is gone.
    void Release() {
        for (const auto& [block, bytes] : m_blocks) {
            m_allocator.deallocate(block, bytes);
        }
        m_blocks.clear();
        m_pNext = nullptr;
        m_nLeft = 0;
    }

private:
    static constexpr std::size_t kMinBlock = 256 * 1024;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        const std::size_t skip =
            (alignment - reinterpret_cast<std::uintptr_t>(m_pNext) % alignment) % alignment;
        if (skip + bytes > m_nLeft) {
            AddBlock(bytes + alignment);
            return do_allocate(bytes, alignment);
        }
        void* memory = m_pNext + skip;
        m_pNext += skip + bytes;
        m_nLeft -= skip + bytes;
        return memory;
    }

    void do_deallocate(void*, std::size_t, std::size_t) override {}

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    void AddBlock(std::size_t atLeast) {
        const std::size_t bytes = std::max(atLeast, kMinBlock);
        if (m_blocks.size() == m_blocks.capacity()) {
            m_blocks.reserve(2 * m_blocks.size() + 1);  // first, so that a block is never lost
        }
        char* block = m_allocator.allocate(bytes);
        m_blocks.emplace_back(block, bytes);
        m_pNext = block;
        m_nLeft = bytes;
    }

    CHugePageAllocator<char> m_allocator;
    std::vector<std::pair<char*, std::size_t>> m_blocks;
    char* m_pNext = nullptr;
    std::size_t m_nLeft = 0;
};
