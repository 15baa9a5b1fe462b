// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TextStrip.h"

#include <algorithm>

#include "explore/Corpus.h"
#include "explore/DrawExploration.h"
#include "explore/Pages.h"
#include "platform/DC.h"

namespace {
// Maps a corpus onto a strip of pixel columns and paints it. The constructor shares the width
// among the texts in proportion to their words, and ColumnOf then places a word position within
// its text's band. Ticks and page spans go through ColumnOf, while PageAt turns the same mapping
// round to find the page under a column. The drawing takes its tick columns ready made, and
// CKeptColumns can hold them between repaints.
constexpr COLORREF kFirstBand = RGB(225, 225, 225);
constexpr COLORREF kPage = RGB(150, 150, 150);
constexpr COLORREF kHovered = RGB(0, 0, 0);
constexpr COLORREF kFound = RGB(200, 0, 0);

// A text's colour, faded for its band.
COLORREF BandColour(std::size_t text) {
    if (text == 0) {
        return kFirstBand;
    }
    const COLORREF colour = TextColour(static_cast<int>(text));
    const auto fade = [](int channel) {
        // Moves each channel three fifths of the way to white: 0 becomes 153, 100 becomes 193, and
        // 255 stays.
        return static_cast<std::uint8_t>(channel + (255 - channel) * 3 / 5);
    };
    return RGB(fade(GetRValue(colour)), fade(GetGValue(colour)), fade(GetBValue(colour)));
}
}  // namespace

CTextStrip::CTextStrip(const CCorpus& corpus, int width) : m_corpus(corpus), m_width(width) {
    std::size_t total = 0;
    for (const CWordSequence& sequence : corpus.Sequences()) {
        total += sequence.Size();
    }
    std::size_t before = 0;
    for (const CWordSequence& sequence : corpus.Sequences()) {
        // Edges come from the running word total, not from rounded widths added up, so each band
        // starts where the last one ended and the final one ends at width. With 3 and 7 words on
        // 100 columns the bands are [0, 30) and [30, 100).
        const auto edge = [&](std::size_t words) {
            return total == 0 ? 0
                              : static_cast<int>(words * static_cast<std::size_t>(width) / total);
        };
        m_bands.push_back({edge(before), edge(before + sequence.Size())});
        before += sequence.Size();
    }
}

int CTextStrip::ColumnOf(std::size_t text, std::size_t position) const {
    const Band band = m_bands[text];
    const std::size_t size = m_corpus.Sequences()[text].Size();
    // Needs a text with words and a position below its size; the result then stays left of
    // band.right, or is band.left where the band has no width.
    return band.left +
           static_cast<int>(position * static_cast<std::size_t>(band.right - band.left) / size);
}

std::vector<int> CTextStrip::Columns(std::uint32_t entry) const {
    // One flag a column merges places that share a pixel and gives the columns in order without a
    // sort.
    std::vector<bool> marked(static_cast<std::size_t>(m_width), false);
    for (std::size_t text = 0; text < m_bands.size(); ++text) {
        for (const std::uint32_t position : m_corpus.Sequences()[text].Occurrences(entry)) {
            marked[static_cast<std::size_t>(ColumnOf(text, position))] = true;
        }
    }
    std::vector<int> columns;
    for (int x = 0; x < m_width; ++x) {
        if (marked[static_cast<std::size_t>(x)]) {
            columns.push_back(x);
        }
    }
    return columns;
}

const std::vector<int>& CKeptColumns::Of(const CTextStrip& strip, std::uint32_t entry) {
    // Only the entry is compared, not the strip, so Forget must be called when the strip changes.
    // The returned reference shows the new columns after a call for another entry.
    if (entry != m_entry) {
        m_columns = strip.Columns(entry);
        m_entry = entry;
    }
    return m_columns;
}

CTextStrip::Band CTextStrip::PageSpan(int page) const {
    const std::size_t size = m_corpus.Sequence().Size();
    if (size == 0 || m_bands.empty()) {
        return {0, 0};
    }
    const std::size_t first = static_cast<std::size_t>(page) * WORDS_PER_PAGE;
    const int left = ColumnOf(0, std::min(first, size - 1));
    // The last page runs to the band's edge, even when it is not full.
    const int right =
        first + WORDS_PER_PAGE >= size ? m_bands[0].right : ColumnOf(0, first + WORDS_PER_PAGE);
    // In a long text a page can begin and end in the same column; it still gets one to show.
    return {left, std::max(right, left + 1)};
}

std::optional<int> CTextStrip::PageAt(int x) const {
    const std::size_t size = m_corpus.Sequence().Size();
    if (m_bands.empty() || x < m_bands[0].left || x >= m_bands[0].right || size == 0) {
        return std::nullopt;
    }
    // The first position whose column is x or beyond.
    const auto width = static_cast<std::size_t>(m_bands[0].right - m_bands[0].left);
    // Rounds up, since ColumnOf rounds down. With 25 words on 10 columns, column 3 gives (75 + 9)
    // / 10 = 8, and word 8 is the first that ColumnOf puts there.
    const std::size_t position =
        (static_cast<std::size_t>(x - m_bands[0].left) * size + width - 1) / width;
    // With fewer words than columns the rounding can pass the last word: 4 words on 10 columns
    // give 4 for column 9, held to 3.
    return PagePlaceOf(std::min(position, size - 1)).page;
}

void DrawTextStrip(CDC& dc, const CRect& rect, const CTextStrip& strip, const CStripMarks& marks) {
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    const int middle = (rect.top + rect.bottom) / 2;
    for (std::size_t text = 0; text < strip.Bands().size(); ++text) {
        const CTextStrip::Band band = strip.Bands()[text];
        dc.FillSolidRect({rect.left + band.left, rect.top, rect.left + band.right, rect.bottom},
                         BandColour(text));
    }
    const CTextStrip::Band page = strip.PageSpan(marks.page);
    // Painted after the bands and before the ticks, so the page covers its band but hides no
    // word's place.
    dc.FillSolidRect({rect.left + page.left, rect.top, rect.left + page.right, rect.bottom}, kPage);
    for (const int x : marks.hovered) {
        dc.FillSolidRect({rect.left + x, rect.top, rect.left + x + 1, middle}, kHovered);
    }
    for (const int x : marks.found) {
        dc.FillSolidRect({rect.left + x, middle, rect.left + x + 1, rect.bottom}, kFound);
    }
}
