// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinkList.h"

#include <cstdint>

namespace {
// Fibonacci hashing: entries are aligned, so the product's high bits vary where the
// address's low bits do not.
std::uint32_t HashOf(const CWordEntry* target) {
    return static_cast<std::uint32_t>(
        (reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15ull) >> 32);
}
}  // namespace

std::size_t CLinkList::FindOrAdd(CWordEntry* target) {
    if (m_links.size() < kIndexFrom) {
        for (std::size_t position = 0; position < m_links.size(); ++position) {
            if (m_links[position].m_pEntry == target) {
                return position;
            }
        }
        return Append(target);
    }
    if (m_pIndex == nullptr) {
        m_pIndex = std::make_unique<CPositionIndex>();
    }
    for (std::size_t position = m_pIndex->Size(); position < m_links.size(); ++position) {
        m_pIndex->Insert(HashOf(m_links[position].m_pEntry), position);
    }
    const std::uint32_t hash = HashOf(target);
    const std::size_t found = m_pIndex->Find(
        hash, [&](std::size_t position) { return m_links[position].m_pEntry == target; });
    if (found != CPositionIndex::npos) {
        return found;
    }
    const std::size_t position = Append(target);
    m_pIndex->Insert(hash, position);
    return position;
}
