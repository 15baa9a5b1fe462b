// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/LinkList.h"
#include "model/Random.h"
#include "model/WordContext.h"
#include "model/WordLink.h"
#include "platform/Geometry.h"

inline constexpr int LINK_PRED = 0;
inline constexpr int LINK_SUCC = 1;

// One distinct word: its count, its predecessors and successors with their counts,
// and its size and measured metrics. A text has hundreds of thousands of entries, so
// an entry keeps no text of its own and comes to 56 bytes: its text and metrics are
// kept by its context, beside every other entry's.
class CWordEntry {
public:
    // Counts one occurrence in context, its table's, which must outlive it, and takes
    // the context's next number; a non-null window becomes the context's measuring
    // surface. The text and the links' memory are kept by the context. Not virtual,
    // unlike the rest of the model's destructors would be: nothing derives from an
    // entry, and a text has hundreds of thousands of them. An entry destroyed while it
    // is the context's last gives its number and text back.
    CWordEntry(std::string_view text, CSurfaceSource* window, CWordContext& context);
    ~CWordEntry();
    CWordEntry(const CWordEntry&) = delete;
    CWordEntry& operator=(const CWordEntry&) = delete;

    std::string GetText() const { return std::string(Text()); }
    // Valid until the next entry is added to the context, which may move its text.
    std::string_view Text() const { return m_context.TextAt(m_nPosition); }
    std::uint32_t Count() const { return m_nCount; }
    // The entry's number in its context: where it stands in its table's Entries(),
    // and how links name it.
    std::uint32_t Position() const { return m_nPosition; }

    // The neighbours of list k (LINK_PRED or LINK_SUCC) in order of first appearance,
    // and the sum of their counts. Targets are entries of the same context.
    std::span<const CWordLink> Links(int k) const { return m_links[k].Links(); }
    std::int32_t LinkTotal(int k) const { return m_nLinkTotal[k]; }
    // The entry that link, one of this entry's, leads to.
    CWordEntry* Target(const CWordLink& link) const { return m_context.m_entries[link.m_nEntry]; }

    // Counts one occurrence of other, an entry of the same context, as a neighbour in
    // list k. The returned link stays valid until the next link is added to that list.
    CWordLink* AddLink(CWordEntry* other, int k);

    // The first text of the table (CWordTable::BeginText) that the pairing of link
    // position of list k occurred in: the lowest that has it. The links must be the
    // table's own.
    std::uint32_t LinkFirstText(int k, std::size_t position) const;
    // The same for the pairing with target in list k; none when there is no such pairing.
    std::optional<std::uint32_t> FirstTextWith(int k, const CWordEntry* target) const;

    // Draws one neighbour from list k, weighted by the link counts; null when the
    // draw falls past the end of the list. Takes exactly one draw, even from an empty list.
    CWordEntry* PickNeighbour(int k, CRandom& random = ProcessRandom()) const;
    // The neighbour that a given draw (0 to 32767) chooses from list k.
    CWordEntry* NeighbourForDraw(int k, int draw) const;
    // The position in list k of the link that a draw chooses; none past the end.
    std::optional<std::size_t> LinkForDraw(int k, int draw) const;

    // The size rule: 10, 12, 14, 16 and 18 points for counts up to 19, then 12 plus
    // the word's share of its table's occurrences in thousandths.
    int GetPointSize() const;

    // Width, height and ascent in pixels of the word in its font, measured on first use
    // and kept.
    CSize GetExtent();
    int GetWidth();
    int GetAscent();
    // How far the word's ink may reach past its extent on any side, in pixels.
    int GetOverhang();
    // Marks along a word too long to lay out whole, for drawing a part of it; measured
    // with the extent. None for a word laid out whole.
    const CTextRuler& GetRuler();
    // Measure anew and store, on the context's measuring surface; without one, or
    // without a font, the value is 0. The extent brings the ruler.
    void MeasureExtent();
    void MeasureAscent();
    void MeasureOverhang();

    // Every word's face.
    static const std::string& Face() { return m_strFace; }
    // The occurrences of the table the entry belongs to.
    std::int32_t TableTotal() const { return m_context.m_nTotalWords; }

private:
    friend class CWordTable;

    // Counts previous as a predecessor here and this entry as a successor of
    // previous, count times, as AddLink on both sides does, with one lookup instead
    // of two: the table makes links only in mirrored pairs, and each predecessor link
    // remembers where its mirror stands.
    void LinkAfter(CWordEntry* previous, std::int32_t count = 1);
    // The same for a pairing that neither list holds yet: both links are appended.
    void AppendLinkAfter(CWordEntry* previous, std::int32_t count);
    // Adds count to predecessor, a link here, to its mirror and to both totals.
    void CountPairing(CWordLink& predecessor, CWordEntry* previous, std::int32_t count);
    std::pmr::memory_resource& LinkMemory() const { return *m_context.m_pLinkMemory; }
    // The entry's metrics, unmeasured ones made on first use.
    CWordMetrics& Metrics() { return m_context.m_metrics[m_nPosition]; }

    std::int32_t m_nLinkTotal[2] = {0, 0};
    std::uint32_t m_nCount = 1;
    std::uint32_t m_nPosition = 0;
    std::array<CLinkList, 2> m_links;
    CWordContext& m_context;
    // Every word is set in the same face.
    static inline const std::string m_strFace = "Arial";
};
