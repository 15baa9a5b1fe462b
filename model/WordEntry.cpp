// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordEntry.h"

#include <utility>

namespace {
// The double nearest to 1/32767: the largest draw scales to exactly 1.0.
constexpr double kDrawScale = 1.0 / CRandom::MAX_DRAW;
}  // namespace

CWordEntry::CWordEntry(std::string text, CSurfaceSource* window, CWordContext& context)
    : m_strText(std::move(text)), m_context(context) {
    m_context.CountOneWord();
    if (window != nullptr) {
        m_context.m_pMeasureWnd = window;
    }
}

CWordEntry::~CWordEntry() {
    for (CLinkList& links : m_links) {
        links.Release(LinkMemory());
    }
}

CWordLink* CWordEntry::AddLink(CWordEntry* other, int k) {
    CWordLink& link = m_links[k][m_links[k].FindOrAdd(other, LinkMemory())];
    m_bSuccessorLinkedByHand |= k == LINK_SUCC;
    ++link.m_nCount;
    ++m_nLinkTotal[k];
    return &link;
}

void CWordEntry::LinkAfter(CWordEntry* previous, std::int32_t count) {
    CLinkList& predecessors = m_links[LINK_PRED];
    CWordLink& predecessor = predecessors[predecessors.FindOrAdd(previous, LinkMemory())];
    CLinkList& successors = previous->m_links[LINK_SUCC];
    if (predecessor.m_nCount == 0 && !previous->m_bSuccessorLinkedByHand) {
        // A new predecessor here is a new successor there.
        predecessor.m_nMirror = static_cast<std::uint32_t>(successors.Append(this, LinkMemory()));
    } else if (!successors.Holds(predecessor.m_nMirror, this)) {
        // Links made by AddLink remember no mirror.
        predecessor.m_nMirror =
            static_cast<std::uint32_t>(successors.FindOrAdd(this, LinkMemory()));
    }
    CountPairing(predecessor, previous, count);
}

void CWordEntry::AppendLinkAfter(CWordEntry* previous, std::int32_t count) {
    CWordLink& predecessor = m_links[LINK_PRED][m_links[LINK_PRED].Append(previous, LinkMemory())];
    predecessor.m_nMirror =
        static_cast<std::uint32_t>(previous->m_links[LINK_SUCC].Append(this, LinkMemory()));
    CountPairing(predecessor, previous, count);
}

void CWordEntry::CountPairing(CWordLink& predecessor, CWordEntry* previous, std::int32_t count) {
    predecessor.m_nCount += count;
    m_nLinkTotal[LINK_PRED] += count;
    previous->m_links[LINK_SUCC][predecessor.m_nMirror].m_nCount += count;
    previous->m_nLinkTotal[LINK_SUCC] += count;
}

CWordEntry* CWordEntry::PickNeighbour(int k, CRandom& random) const {
    return NeighbourForDraw(k, random.Next());
}

CWordEntry* CWordEntry::NeighbourForDraw(int k, int draw) const {
    // Every operation rounds to double once (the model is built without contraction):
    // the running sums, and so the ties, come out the same on every machine.
    const double r = draw * kDrawScale;
    double sum = 0.0;
    for (const CWordLink& link : m_links[k].Links()) {
        sum += static_cast<double>(link.m_nCount) / static_cast<double>(m_nLinkTotal[k]);
        if (r <= sum) {
            return link.m_pEntry;
        }
    }
    return nullptr;
}
