// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinkList.h"

#include <algorithm>
#include <memory>

namespace {
// Fibonacci hashing: entries are aligned, so the product's high bits vary where the
// address's low bits do not.
std::uint32_t HashOf(const CWordEntry* target) {
    return static_cast<std::uint32_t>(
        (reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15ull) >> 32);
}
}  // namespace

void CLinkList::Release(std::pmr::memory_resource& memory) {
    if (m_pLinks != nullptr) {
        memory.deallocate(m_pLinks, m_nCapacity * sizeof(CWordLink), alignof(CWordLink));
    }
    m_pLinks = nullptr;
    m_nSize = m_nCapacity = 0;
    m_pIndex.reset();
}

std::size_t CLinkList::Append(CWordEntry* target, std::pmr::memory_resource& memory) {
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

std::size_t CLinkList::FindOrAdd(CWordEntry* target, std::pmr::memory_resource& memory) {
    if (m_nSize < kIndexFrom) {
        for (std::size_t position = 0; position < m_nSize; ++position) {
            if (m_pLinks[position].m_pEntry == target) {
                return position;
            }
        }
        return Append(target, memory);
    }
    if (m_pIndex == nullptr) {
        m_pIndex = std::make_unique<CPositionIndex>();
    }
    for (std::size_t position = m_pIndex->Size(); position < m_nSize; ++position) {
        m_pIndex->Insert(HashOf(m_pLinks[position].m_pEntry), position);
    }
    const std::uint32_t hash = HashOf(target);
    const std::size_t found = m_pIndex->Find(
        hash, [&](std::size_t position) { return m_pLinks[position].m_pEntry == target; });
    if (found != CPositionIndex::npos) {
        return found;
    }
    const std::size_t position = Append(target, memory);
    m_pIndex->Insert(hash, position);
    return position;
}
