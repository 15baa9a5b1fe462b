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

CWordLink& CLinkList::FindOrAdd(CWordEntry* target) {
    if (m_links.size() < kIndexFrom) {
        for (CWordLink& link : m_links) {
            if (link.m_pEntry == target) {
                return link;
            }
        }
    } else {
        const std::size_t found = m_index.Find(HashOf(target), [&](std::size_t position) {
            return m_links[position].m_pEntry == target;
        });
        if (found != CPositionIndex::npos) {
            return m_links[found];
        }
    }
    m_links.emplace_back(target);
    if (m_links.size() == kIndexFrom) {
        for (std::size_t position = 0; position < m_links.size(); ++position) {
            Index(position);
        }
    } else if (m_links.size() > kIndexFrom) {
        Index(m_links.size() - 1);
    }
    return m_links.back();
}

void CLinkList::Index(std::size_t position) {
    m_index.Insert(HashOf(m_links[position].m_pEntry), position);
}
