// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/RunningEnds.h"

namespace {
// The entries of a pairing this many ahead are fetched while one is linked, and the
// index slots of words this many ahead while one is placed.
constexpr std::size_t kAhead = 8;

// How many links pairings add to each list, by side (LINK_PRED, LINK_SUCC) and then by
// entry, for a table of entries entries.
std::array<CRunningEnds, 2> NewLinks(const CPairCounts::Pairings& pairings, std::size_t entries) {
    std::array<CRunningEnds, 2> added{CRunningEnds(entries), CRunningEnds(entries)};
    for (const CPairCounts::Pairing& pairing : pairings) {
        ++added[LINK_PRED][pairing.next];
        ++added[LINK_SUCC][pairing.previous];
    }
    return added;
}
}  // namespace

CWordTable::CWordTable() {
    m_context.m_pLinkMemory = m_pLinks.get();
}

CWordTable::~CWordTable() {
    Clear();
}

CWordEntry* CWordTable::AddOccurrence(std::string_view text, CSurfaceSource* window) {
    return AddHashed(text, HashOf(text), window);
}

CWordEntry* CWordTable::AddHashed(std::string_view text, std::uint32_t hash,
                                  CSurfaceSource* window) {
    const std::size_t position = Find(hash, text);
    if (position != CPositionIndex::npos) {
        return AddOccurrenceAt(position);
    }
    return Occurred(Insert(text, window, hash).Position());
}

CWordEntry* CWordTable::AddOccurrenceAt(std::size_t position) {
    m_context.CountOneWord();
    if (m_pBulk == nullptr) {
        ++Entries()[position]->m_nCount;
    }
    return Occurred(position);
}

void CWordTable::BeginText() {
    if (m_nTexts == MAX_TEXTS) {
        throw std::length_error("A model holds at most " + std::to_string(MAX_TEXTS) + " texts.");
    }
    m_context.m_nText = static_cast<std::uint32_t>(m_nTexts);
    ++m_nTexts;
    m_pLast = nullptr;
    m_nLast = 0;
}

CWordEntry* CWordTable::Occurred(std::size_t position) {
    CWordEntry* entry = Entries()[position];
    if (m_pBulk != nullptr) {
        m_pBulk->Add(static_cast<std::uint32_t>(position));
    } else if (m_pLast != nullptr) {
        entry->LinkAfter(m_pLast);
    }
    m_pLast = entry;
    m_nLast = position;
    return entry;
}

CWordEntry& CWordTable::Insert(std::string_view text, CSurfaceSource* window, std::uint32_t hash) {
    CWordEntry& entry = m_entries.Emplace(text, window, m_context);
    try {
        m_index.Insert(hash, entry.Position());
    } catch (...) {
        // Out of memory: the table stays as it was, and the entry uncounted; the entry,
        // the context's last, gives its number and text back.
        m_entries.PopBack();
        --m_context.m_nTotalWords;
        throw;
    }
    return entry;
}

void CWordTable::LinkPairings() {
    // Bulk mode ends here even if linking runs out of memory.
    CBulkCounts::Counts counts = std::exchange(m_pBulk, nullptr)->Finish();
    const std::size_t counted = std::min(counts.occurrences.size(), Entries().size());
    for (std::size_t position = 0; position < counted; ++position) {
        // An entry made in the stretch counted its first occurrence when it was made.
        if (const std::uint32_t occurrences = counts.occurrences[position]; occurrences > 0) {
            Entries()[position]->m_nCount += occurrences - (position >= m_nBulkFrom ? 1 : 0);
        }
    }
    counts.occurrences = CBulkCounts::Occurrences();
    if (m_nBulkFrom == 0) {
        // The links of a first text are the peak of its load, and no word is looked up
        // while they are made: the index goes for that while, and is made again after.
        m_index.Clear();
        try {
            LinkFirstPairings(std::move(counts.pairings));
        } catch (...) {
            Reindex();
            throw;
        }
        Reindex();
    } else {
        LinkMorePairings(counts.pairings);
    }
    if (counts.error != nullptr) {
        std::rethrow_exception(counts.error);
    }
}

void CWordTable::Reindex() {
    const std::size_t count = Entries().size();
    m_index.Reserve(count);
    // Each text's slot is fetched kAhead entries before it is placed.
    std::array<std::uint32_t, kAhead> hashes{};
    for (std::size_t position = 0; position < count + kAhead; ++position) {
        if (position >= kAhead) {
            const std::size_t placed = position - kAhead;
            m_index.Insert(hashes[placed % kAhead], placed);
        }
        if (position < count) {
            const std::uint32_t hash = HashOf(m_context.TextAt(position));
            m_index.Fetch(hash);
            hashes[position % kAhead] = hash;
        }
    }
}

void CWordTable::ReserveLinks(const CPairCounts::Pairings& pairings) {
    const CEntries& entries = Entries();
    const std::array<CRunningEnds, 2> added = NewLinks(pairings, entries.size());
    // Each list grows once, by its new links. Lists that are empty so far lie back to
    // back in one block, all predecessors before all successors.
    m_pLinks->Expect(2 * pairings.size() * sizeof(CWordLink));
    for (int k : {LINK_PRED, LINK_SUCC}) {
        for (std::size_t position = 0; position < entries.size(); ++position) {
            entries[position]->m_links[k].Reserve(added[k][position], *m_pLinks);
        }
    }
}

void CWordTable::LinkFirstPairings(CPairCounts::Pairings pairings) {
    if (pairings.empty()) {
        return;
    }
    // Every list is empty: all predecessor lists are laid out back to back in entry
    // order, then all successor lists, so that where a link goes follows from counts
    // alone and making it touches no entry.
    const CEntries& entries = Entries();
    const std::size_t count = pairings.size();
    auto* const predecessors = static_cast<CWordLink*>(
        m_pLinks->allocate(2 * count * sizeof(CWordLink), alignof(CWordLink)));
    CWordLink* const successors = predecessors + count;
    // By side and entry: first the number of its links, then where its next link
    // goes, and at last where its list ends.
    std::array<CRunningEnds, 2> ends = NewLinks(pairings, entries.size());
    for (CRunningEnds& side : ends) {
        std::exclusive_scan(side.begin(), side.end(), side.begin(), 0u);
    }
    CRunningEnds& predecessorEnds = ends[LINK_PRED];
    CRunningEnds& successorEnds = ends[LINK_SUCC];
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            __builtin_prefetch(predecessors + predecessorEnds[pairings[i + kAhead].next]);
        }
        const CPairCounts::Pairing& pairing = pairings[i];
        CWordLink& predecessor =
            *std::construct_at(predecessors + predecessorEnds[pairing.next]++, pairing.previous);
        predecessor.m_nCount = static_cast<std::int32_t>(pairing.count);
        // For now, where the mirror stands among all successor links.
        predecessor.m_nMirror = successorEnds[pairing.previous]++;
    }
    // The successor links are made from their mirrors once the pairings are gone, so
    // that the two are never held in full together.
    pairings = CPairCounts::Pairings();
    for (std::uint32_t next = 0; next < entries.size(); ++next) {
        for (std::uint32_t i = BeginOf(predecessorEnds, next); i < predecessorEnds[next]; ++i) {
            if (i + kAhead < count) {
                __builtin_prefetch(successors + predecessors[i + kAhead].m_nMirror);
            }
            CWordLink& predecessor = predecessors[i];
            CWordLink& successor = *std::construct_at(successors + predecessor.m_nMirror, next);
            successor.m_nCount = predecessor.m_nCount;
            successor.m_nFirstText = m_context.m_nText;
            predecessor.m_nMirror -= BeginOf(successorEnds, predecessor.m_nEntry);
        }
    }
    for (std::size_t position = 0; position < entries.size(); ++position) {
        CWordEntry& entry = *entries[position];
        entry.m_links[LINK_PRED].Adopt(predecessors + BeginOf(predecessorEnds, position),
                                       predecessors + predecessorEnds[position]);
        entry.m_links[LINK_SUCC].Adopt(successors + BeginOf(successorEnds, position),
                                       successors + successorEnds[position]);
        for (int k : {LINK_PRED, LINK_SUCC}) {
            for (const CWordLink& link : entry.Links(k)) {
                entry.m_nLinkTotal[k] += link.m_nCount;
            }
        }
    }
}

void CWordTable::LinkMorePairings(const CPairCounts::Pairings& pairings) {
    ReserveLinks(pairings);
    const CEntries& entries = Entries();
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        if (i + kAhead < pairings.size()) {
            __builtin_prefetch(entries[pairings[i + kAhead].previous]);
            __builtin_prefetch(entries[pairings[i + kAhead].next]);
        }
        const CPairCounts::Pairing& pairing = pairings[i];
        CWordEntry* previous = entries[pairing.previous];
        CWordEntry* next = entries[pairing.next];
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
    m_context.m_entries.reserve(other.Entries().size());
    m_context.m_texts.reserve(other.m_context.m_texts.size());
    m_context.m_textEnds.reserve(other.Entries().size());
    std::size_t links = 0;
    for (const CWordEntry* entry : other.Entries()) {
        CWordEntry& copy = Insert(entry->Text(), nullptr, HashOf(entry->Text()));
        copy.m_nCount = entry->m_nCount;
        copy.m_nLinkTotal[LINK_PRED] = entry->m_nLinkTotal[LINK_PRED];
        copy.m_nLinkTotal[LINK_SUCC] = entry->m_nLinkTotal[LINK_SUCC];
        links += entry->Links(LINK_PRED).size() + entry->Links(LINK_SUCC).size();
    }
    // Every list is copied whole, in one block; the entries have the same numbers.
    m_pLinks->Expect(links * sizeof(CWordLink));
    for (std::size_t position = 0; position < Entries().size(); ++position) {
        for (int k : {LINK_PRED, LINK_SUCC}) {
            const std::span<const CWordLink> from = other.Entries()[position]->Links(k);
            CLinkList& list = Entries()[position]->m_links[k];
            list.Reserve(from.size(), *m_pLinks);
            for (const CWordLink& link : from) {
                list[list.Append(link.m_nEntry, *m_pLinks)] = link;
            }
        }
    }
    m_context.m_nTotalWords = other.m_context.m_nTotalWords;
    m_context.m_nText = other.m_context.m_nText;
    m_context.m_bSuccessorLinkedByHand = other.m_context.m_bSuccessorLinkedByHand;
    m_nTexts = other.m_nTexts;
    if (other.m_pLast != nullptr) {
        m_nLast = other.m_nLast;
        m_pLast = Entries()[m_nLast];
    }
}

CWordEntry* CWordTable::FindEntry(std::string_view text) const {
    const std::size_t found = Find(HashOf(text), text);
    return found != CPositionIndex::npos ? Entries()[found] : nullptr;
}

std::size_t CWordTable::Find(std::uint32_t hash, std::string_view text) const {
    return m_index.Find(hash, [&](std::size_t position) {
        // Words are short: a plain loop beats a call to memcmp.
        const std::string_view stored = m_context.TextAt(position);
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
    m_entries.Clear();
    m_pLinks->Release();
    m_pLast = nullptr;
    m_nLast = 0;
    m_nTexts = 1;
    m_context.m_nText = 0;
    m_context.m_bSuccessorLinkedByHand = false;
    if (m_pBulk != nullptr) {
        // Positions counted so far are gone with their entries.
        m_pBulk = std::make_unique<CBulkCounts>(std::nullopt);
        m_nBulkFrom = 0;
    }
    m_context.m_nTotalWords = 0;
}
