// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinkList.h"

#include <algorithm>
#include <memory>

namespace {
// Fibonacci hashing: the index reads the low bits of the hash, and the product's high
// bits vary with every bit of the number, where neighbours' low bits may not.
std::uint32_t HashOf(std::uint32_t target) {
    return static_cast<std::uint32_t>((target * 0x9E3779B97F4A7C15ull) >> 32);
}
}  // namespace

void CLinkList::Release(std::pmr::memory_resource& memory, CLinkIndexes& indexes) {
    if (m_nSize >= kIndexFrom) {
        indexes.erase(this);
    }
    if (m_pLinks != nullptr) {
        memory.deallocate(m_pLinks, m_nCapacity * sizeof(CWordLink), alignof(CWordLink));
    }
    m_pLinks = nullptr;
    m_nSize = m_nCapacity = 0;
}

std::size_t CLinkList::Append(std::uint32_t target, std::pmr::memory_resource& memory) {
    if (m_nSize == m_nCapacity) {
        // Doubling, as a vector grows.
        Reallocate(m_nSize + std::max<std::size_t>(m_nSize, 1), memory);
    }
    std::construct_at(m_pLinks + m_nSize, target);
    return m_nSize++;
}

void CLinkList::Reallocate(std::size_t capacity, std::pmr::memory_resource& memory) {
    // Made first, so that running out of memory leaves the list as it was.
    auto* links =
        static_cast<CWordLink*>(memory.allocate(capacity * sizeof(CWordLink), alignof(CWordLink)));
    std::uninitialized_copy_n(m_pLinks, m_nSize, links);
    if (m_pLinks != nullptr) {
        memory.deallocate(m_pLinks, m_nCapacity * sizeof(CWordLink), alignof(CWordLink));
    }
    m_pLinks = links;
    m_nCapacity = static_cast<std::uint32_t>(capacity);
}

std::size_t CLinkList::FindOrAdd(std::uint32_t target, std::pmr::memory_resource& memory,
                                 CLinkIndexes& indexes) {
    if (m_nSize < kIndexFrom) {
        for (std::size_t position = 0; position < m_nSize; ++position) {
            if (m_pLinks[position].m_nEntry == target) {
                return position;
            }
        }
        return Append(target, memory);
    }
    // The first index.Size() links, by target.
    CPositionIndex& index = indexes[this];
    for (std::size_t position = index.Size(); position < m_nSize; ++position) {
        index.Insert(HashOf(m_pLinks[position].m_nEntry), position);
    }
    const std::uint32_t hash = HashOf(target);
    const std::size_t found = index.Find(
        hash, [&](std::size_t position) { return m_pLinks[position].m_nEntry == target; });
    if (found != CPositionIndex::npos) {
        return found;
    }
    const std::size_t position = Append(target, memory);
    index.Insert(hash, position);
    return position;
}
