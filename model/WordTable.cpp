// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordTable.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {
// The entries of a pairing this many ahead are fetched while one is linked.
constexpr std::size_t kAhead = 8;
}  // namespace

CWordTable::CWordTable() {
    m_context.m_pLinkMemory = m_pLinks.get();
}

CWordTable::~CWordTable() {
    Clear();
}

CWordEntry* CWordTable::AddOccurrence(std::string_view text, CSurfaceSource* window) {
    const std::uint32_t hash = HashOf(text);
    const std::size_t position = Find(hash, text);
    if (position != CPositionIndex::npos) {
        return AddOccurrenceAt(position);
    }
    Insert(std::make_unique<CWordEntry>(std::string(text), window, m_context), hash);
    return Occurred(m_entries.size() - 1);
}

CWordEntry* CWordTable::AddOccurrenceAt(std::size_t position) {
    m_context.CountOneWord();
    if (m_pBulk == nullptr) {
        ++m_entries[position]->m_nCount;
    }
    return Occurred(position);
}

void CWordTable::BeginText() {
    if (m_nTexts == MAX_TEXTS) {
        throw std::length_error("A model holds at most 8 texts.");
    }
    m_context.m_nTextBit = 1U << m_nTexts;
    ++m_nTexts;
    m_pLast = nullptr;
    m_nLast = 0;
}

CWordEntry* CWordTable::Occurred(std::size_t position) {
    CWordEntry* entry = m_entries[position].get();
    if (m_pBulk != nullptr) {
        m_pBulk->Add(static_cast<std::uint32_t>(position));
    } else if (m_pLast != nullptr) {
        entry->LinkAfter(m_pLast);
    }
    m_pLast = entry;
    m_nLast = position;
    return entry;
}

void CWordTable::Insert(std::unique_ptr<CWordEntry> entry, std::uint32_t hash) {
    const std::size_t position = m_entries.size();
    entry->m_nPosition = static_cast<std::uint32_t>(position);
    const std::size_t textsBefore = m_texts.size();
    try {
        m_texts += entry->Text();
        m_textEnds.push_back(m_texts.size());
        m_entries.push_back(std::move(entry));
        m_index.Insert(hash, position);  // last: the entry can be found once all is in place
    } catch (...) {
        // Out of memory: the table stays as it was, and the entry uncounted.
        m_texts.resize(textsBefore);
        m_textEnds.resize(position);
        m_entries.resize(position);
        --m_context.m_nTotalWords;
        throw;
    }
}

void CWordTable::LinkPairings() {
    // Bulk mode ends here even if linking runs out of memory.
    CBulkCounts::Counts counts = std::exchange(m_pBulk, nullptr)->Finish();
    const std::size_t counted = std::min(counts.occurrences.size(), m_entries.size());
    for (std::size_t position = 0; position < counted; ++position) {
        // An entry made in the stretch counted its first occurrence when it was made.
        if (const std::uint32_t occurrences = counts.occurrences[position]; occurrences > 0) {
            m_entries[position]->m_nCount += occurrences - (position >= m_nBulkFrom ? 1 : 0);
        }
    }
    counts.occurrences = {};
    if (m_nBulkFrom == 0) {
        LinkFirstPairings(std::move(counts.pairings));
    } else {
        LinkMorePairings(counts.pairings);
    }
    if (counts.error != nullptr) {
        std::rethrow_exception(counts.error);
    }
}

void CWordTable::ReserveLinks(const CPairCounts::Pairings& pairings) {
    std::vector<std::uint32_t> added(2 * m_entries.size());
    for (const CPairCounts::Pairing& pairing : pairings) {
        ++added[2 * pairing.next + LINK_PRED];
        ++added[2 * pairing.previous + LINK_SUCC];
    }
    // Each list grows once, by its new links. Lists that are empty so far lie back to
    // back in one block, all predecessors before all successors.
    m_pLinks->Expect(2 * pairings.size() * sizeof(CWordLink));
    for (int k : {LINK_PRED, LINK_SUCC}) {
        for (std::size_t position = 0; position < m_entries.size(); ++position) {
            m_entries[position]->m_links[k].Reserve(added[2 * position + k], *m_pLinks);
        }
    }
}

void CWordTable::LinkFirstPairings(CPairCounts::Pairings pairings) {
    ReserveLinks(pairings);
    // Successor links made so far, by entry: where the next one will stand.
    std::vector<std::uint32_t> successors(m_entries.size());
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        if (i + kAhead < pairings.size()) {
            __builtin_prefetch(m_entries[pairings[i + kAhead].next].get());
        }
        const CPairCounts::Pairing& pairing = pairings[i];
        CWordEntry& next = *m_entries[pairing.next];
        CWordLink& predecessor = next.m_links[LINK_PRED][next.m_links[LINK_PRED].Append(
            m_entries[pairing.previous].get(), *m_pLinks)];
        predecessor.m_nCount = static_cast<std::int32_t>(pairing.count);
        predecessor.m_nMirror = successors[pairing.previous]++;
        next.m_nLinkTotal[LINK_PRED] += predecessor.m_nCount;
    }
    // The successor links are made from their mirrors once the pairings are gone, so
    // that the two are never held in full together.
    pairings = CPairCounts::Pairings();
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        m_entries[position]->m_links[LINK_SUCC].Extend(successors[position]);
    }
    for (const auto& next : m_entries) {
        for (const CWordLink& predecessor : next->Links(LINK_PRED)) {
            CWordLink& successor = predecessor.m_pEntry->m_links[LINK_SUCC][predecessor.m_nMirror];
            successor.m_pEntry = next.get();
            successor.m_nCount = predecessor.m_nCount;
            successor.m_nTexts = m_context.m_nTextBit;
            predecessor.m_pEntry->m_nLinkTotal[LINK_SUCC] += predecessor.m_nCount;
        }
    }
}

void CWordTable::LinkMorePairings(const CPairCounts::Pairings& pairings) {
    ReserveLinks(pairings);
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        if (i + kAhead < pairings.size()) {
            __builtin_prefetch(m_entries[pairings[i + kAhead].previous].get());
            __builtin_prefetch(m_entries[pairings[i + kAhead].next].get());
        }
        const CPairCounts::Pairing& pairing = pairings[i];
        CWordEntry* previous = m_entries[pairing.previous].get();
        CWordEntry* next = m_entries[pairing.next].get();
        const auto count = static_cast<std::int32_t>(pairing.count);
        if (pairing.previous < m_nBulkFrom && pairing.next < m_nBulkFrom) {
            // Entries from before may hold this pairing already.
            next->LinkAfter(previous, count);
        } else {
            next->AppendLinkAfter(previous, count);
        }
    }
}

void CWordTable::CopyOf(const CWordTable& other) {
    m_entries.reserve(other.m_entries.size());
    std::size_t links = 0;
    for (const auto& entry : other.m_entries) {
        auto copy = std::make_unique<CWordEntry>(entry->Text(), nullptr, m_context);
        copy->m_nCount = entry->m_nCount;
        copy->m_nLinkTotal[LINK_PRED] = entry->m_nLinkTotal[LINK_PRED];
        copy->m_nLinkTotal[LINK_SUCC] = entry->m_nLinkTotal[LINK_SUCC];
        copy->m_bSuccessorLinkedByHand = entry->m_bSuccessorLinkedByHand;
        Insert(std::move(copy), HashOf(entry->Text()));
        links += entry->Links(LINK_PRED).size() + entry->Links(LINK_SUCC).size();
    }
    // Every list is copied whole, in one block.
    m_pLinks->Expect(links * sizeof(CWordLink));
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        for (int k : {LINK_PRED, LINK_SUCC}) {
            const std::span<const CWordLink> from = other.m_entries[position]->Links(k);
            CLinkList& list = m_entries[position]->m_links[k];
            list.Reserve(from.size(), *m_pLinks);
            for (const CWordLink& link : from) {
                CWordLink& copy =
                    list[list.Append(m_entries[link.m_pEntry->m_nPosition].get(), *m_pLinks)];
                CWordEntry* target = copy.m_pEntry;
                copy = link;
                copy.m_pEntry = target;
            }
        }
    }
    m_context.m_nTotalWords = other.m_context.m_nTotalWords;
    m_context.m_nTextBit = other.m_context.m_nTextBit;
    m_nTexts = other.m_nTexts;
    if (other.m_pLast != nullptr) {
        m_nLast = other.m_nLast;
        m_pLast = m_entries[m_nLast].get();
    }
}

CWordEntry* CWordTable::FindEntry(std::string_view text) const {
    const std::size_t found = Find(HashOf(text), text);
    return found != CPositionIndex::npos ? m_entries[found].get() : nullptr;
}

std::size_t CWordTable::Find(std::uint32_t hash, std::string_view text) const {
    return m_index.Find(hash, [&](std::size_t position) {
        // Words are short: a plain loop beats a call to memcmp.
        const std::string_view stored = TextAt(position);
        if (stored.size() != text.size()) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (stored[i] != text[i]) {
                return false;
            }
        }
        return true;
    });
}

void CWordTable::Clear() {
    m_index.Clear();
    m_entries.clear();
    m_pLinks->Release();
    m_texts.clear();
    m_textEnds.clear();
    m_pLast = nullptr;
    m_nLast = 0;
    m_nTexts = 1;
    m_context.m_nTextBit = 1;
    if (m_pBulk != nullptr) {
        // Positions counted so far are gone with their entries.
        m_pBulk = std::make_unique<CBulkCounts>(std::nullopt);
        m_nBulkFrom = 0;
    }
    m_context.m_nTotalWords = 0;
}
