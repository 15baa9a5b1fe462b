// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordEntry.h"

#include <algorithm>

#include "model/WeightedDraw.h"

// Builds the pairing graph between the words of one context: an entry registers itself for a
// number, and links then name entries by that number. A pairing is held twice, as a predecessor
// link here and a successor link in the other entry, and the predecessor link's mirror position
// leads to its twin. The text a pairing first occurred in is read from the successor side, and
// draws walk a list by its counts and total.
CWordEntry::CWordEntry(std::string_view text, CSurfaceSource* window, CWordContext& context)
    : m_context(context) {
    m_nPosition = m_context.AddEntry(this, text);
    if (window != nullptr) {
        m_context.m_pMeasureWnd = window;
    }
}

CWordEntry::~CWordEntry() {
    for (CLinkList& links : m_links) {
        links.Release(LinkMemory(), m_context.m_linkIndexes);
    }
    // Numbers are positions in the context's array, so only the last can be taken back without
    // shifting the others. Destroying entries newest first gives back every number.
    if (!m_context.m_entries.empty() && m_context.m_entries.back() == this) {
        m_context.RemoveLastEntry();
    }
}

CWordLink* CWordEntry::AddLink(CWordEntry* other, int k) {
    CWordLink& link =
        m_links[k][m_links[k].FindOrAdd(other->m_nPosition, LinkMemory(), m_context.m_linkIndexes)];
    if (k == LINK_SUCC) {
        m_context.m_bSuccessorLinkedByHand = true;
        if (link.m_nCount == 0) {
            link.m_nFirstText = m_context.m_nText;
        }
    }
    ++link.m_nCount;
    ++m_nLinkTotal[k];
    return &link;
}

void CWordEntry::LinkAfter(CWordEntry* previous, std::int32_t count) {
    CLinkList& predecessors = m_links[LINK_PRED];
    CWordLink& predecessor = predecessors[predecessors.FindOrAdd(
        previous->m_nPosition, LinkMemory(), m_context.m_linkIndexes)];
    CLinkList& successors = previous->m_links[LINK_SUCC];
    // A count of 0 means FindOrAdd has just made the link. Appending without a lookup is sound
    // only while successors are made in pairs: after a.AddLink(b, LINK_SUCC), b.LinkAfter(a) finds
    // a new predecessor here, yet a already lists b, and Append would list it twice.
    if (predecessor.m_nCount == 0 && !m_context.m_bSuccessorLinkedByHand) {
        // A new predecessor here is a new successor there.
        predecessor.m_nMirror =
            static_cast<std::uint32_t>(successors.Append(m_nPosition, LinkMemory()));
    } else if (!successors.Holds(predecessor.m_nMirror, m_nPosition)) {
        // Links made by AddLink remember no mirror.
        predecessor.m_nMirror = static_cast<std::uint32_t>(
            successors.FindOrAdd(m_nPosition, LinkMemory(), m_context.m_linkIndexes));
    }
    CountPairing(predecessor, previous, count);
}

void CWordEntry::AppendLinkAfter(CWordEntry* previous, std::int32_t count) {
    CWordLink& predecessor =
        m_links[LINK_PRED][m_links[LINK_PRED].Append(previous->m_nPosition, LinkMemory())];
    predecessor.m_nMirror =
        static_cast<std::uint32_t>(previous->m_links[LINK_SUCC].Append(m_nPosition, LinkMemory()));
    CountPairing(predecessor, previous, count);
}

// The mirror must be set before this runs. The first text is stored while the successor's count is
// still 0, so later occurrences leave it alone.
void CWordEntry::CountPairing(CWordLink& predecessor, CWordEntry* previous, std::int32_t count) {
    predecessor.m_nCount += count;
    m_nLinkTotal[LINK_PRED] += count;
    CWordLink& successor = previous->m_links[LINK_SUCC][predecessor.m_nMirror];
    if (successor.m_nCount == 0) {
        successor.m_nFirstText = m_context.m_nText;
    }
    successor.m_nCount += count;
    previous->m_nLinkTotal[LINK_SUCC] += count;
}

std::uint32_t CWordEntry::LinkFirstText(int k, std::size_t position) const {
    const CWordLink& link = m_links[k].Links()[position];
    if (k == LINK_SUCC) {
        return link.m_nFirstText;
    }
    return Target(link)->m_links[LINK_SUCC].Links()[link.m_nMirror].m_nFirstText;
}

std::optional<std::uint32_t> CWordEntry::FirstTextWith(int k, const CWordEntry* target) const {
    const std::span<const CWordLink> links = m_links[k].Links();
    const auto found = std::find_if(links.begin(), links.end(), [target](const CWordLink& link) {
        return link.m_nEntry == target->m_nPosition;
    });
    if (found == links.end()) {
        return std::nullopt;
    }
    return LinkFirstText(k, static_cast<std::size_t>(found - links.begin()));
}

CWordEntry* CWordEntry::PickNeighbour(int k, CRandom& random) const {
    return NeighbourForDraw(k, random.Next());
}

CWordEntry* CWordEntry::NeighbourForDraw(int k, int draw) const {
    const std::optional<std::size_t> position = LinkForDraw(k, draw);
    return position ? Target(m_links[k].Links()[*position]) : nullptr;
}

// With counts 3 and 1, draw 24575 (just under 0.75) picks position 0 and 24576 picks position 1.
// An empty list gives none.
std::optional<std::size_t> CWordEntry::LinkForDraw(int k, int draw) const {
    return PositionForDraw(m_links[k].Links(), static_cast<double>(m_nLinkTotal[k]), draw,
                           [](const CWordLink& link) { return link.m_nCount; });
}
