// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Dispersion.h"

#include <algorithm>
#include <cmath>

#include "explore/Corpus.h"
#include "explore/DrawExploration.h"
#include "explore/PhraseSearch.h"
#include "platform/DC.h"

namespace {
// Counts how often a word or a phrase occurs in each tenth of each text, and lays those counts out
// as strips of ticks and bars. Both CDispersion constructors fill one row a text and end in
// CountTenths, which needs the positions ascending. CDispersionPlot reads those rows by reference,
// maps positions to pixel columns through ColumnOf, and uses the same rectangles for drawing and
// for finding the occurrence under a point.
constexpr COLORREF kStrip = RGB(235, 235, 235);
constexpr COLORREF kBar = RGB(90, 120, 170);
constexpr COLORREF kLabel = RGB(0, 0, 0);
constexpr int kLabelPoints = 90;  // tenths of a point
constexpr int kBarGap = 2;
}  // namespace

CDispersion::CDispersion(const CCorpus& corpus, std::uint32_t entry) {
    for (const CWordSequence& sequence : corpus.Sequences()) {
        m_rows.push_back(
            {.words = sequence.Size(), .positions = sequence.Occurrences(entry), .perMillion = {}});
    }
    CountTenths();
}

// A row is made for each text before any match is stored, so a text without matches keeps its
// place and match.text can index m_rows directly. Matches must come with ascending positions
// within a text, since the binary searches here and in OccurrenceAt rely on that order.
CDispersion::CDispersion(const CCorpus& corpus, std::span<const CMatch> matches) {
    for (const CWordSequence& sequence : corpus.Sequences()) {
        m_rows.push_back({.words = sequence.Size(), .positions = {}, .perMillion = {}});
    }
    for (const CMatch& match : matches) {
        m_rows[match.text].positions.push_back(static_cast<std::uint32_t>(match.position));
    }
    CountTenths();
}

// One pass over the positions serves all ten tenths, each search starting where the last one
// ended. With 25 words the bounds are 0, 2, 5, 7, 10 and so on, so tenths hold 2 or 3 words; one
// occurrence among 2 words comes to 500000 per million.
void CDispersion::CountTenths() {
    for (Row& row : m_rows) {
        const std::size_t n = row.words;
        auto next = row.positions.begin();
        for (std::size_t k = 0; k < TENTHS; ++k) {
            const std::size_t end = (k + 1) * n / TENTHS;
            const auto past = std::lower_bound(next, row.positions.end(), end);
            // In a text of fewer than ten words some tenths are empty: with 7 words the first ends
            // at 7 / 10 = 0. Skipping them avoids dividing by zero and leaves their frequency at
            // 0.
            if (const std::size_t words = end - k * n / TENTHS; words > 0) {
                row.perMillion[k] =
                    static_cast<double>(past - next) * 1e6 / static_cast<double>(words);
            }
            next = past;
        }
    }
}

double CDispersion::HighestPerMillion() const {
    double highest = 0;
    for (const Row& row : m_rows) {
        highest =
            std::max(highest, *std::max_element(row.perMillion.begin(), row.perMillion.end()));
    }
    return highest;
}

// Keeps a reference to dispersion, which must outlive the plot. Several occurrences can share a
// column, so only changes of column are stored, and Draw paints each tick once.
CDispersionPlot::CDispersionPlot(const CDispersion& dispersion, int width)
    : m_dispersion(dispersion), m_width(std::max(width, 1)) {
    for (std::size_t text = 0; text < dispersion.Rows().size(); ++text) {
        std::vector<int> columns;
        for (const std::uint32_t position : dispersion.Rows()[text].positions) {
            // Positions ascend, and so do their columns.
            if (const int x = ColumnOf(text, position); columns.empty() || columns.back() != x) {
                columns.push_back(x);
            }
        }
        m_columns.push_back(std::move(columns));
    }
}

int CDispersionPlot::Height() const {
    return static_cast<int>(m_columns.size()) * ROW_HEIGHT;
}

// Scales a position to 0 up to width - 1: in 1200 words on 600 pixels, position 1199 gives column
// 599. The product is taken in std::size_t, as it can pass the range of int. A text without words
// would divide by zero, but it has no positions to ask about.
int CDispersionPlot::ColumnOf(std::size_t text, std::uint32_t position) const {
    const std::size_t words = m_dispersion.Rows()[text].words;
    return static_cast<int>(std::size_t{position} * static_cast<std::size_t>(m_width) / words);
}

CRect CDispersionPlot::TicksRect(std::size_t text) const {
    const int top = static_cast<int>(text) * ROW_HEIGHT + LABEL_HEIGHT;
    return {0, top, m_width, top + TICKS_HEIGHT};
}

// The tallest bar of the whole plot is BARS_HEIGHT - kBarGap = 20 pixels, and a tenth half as
// frequent gets 10, so bars compare across texts too. At width 600, tenth 3 spans 180 to 240, less
// the gap on each side: 182 to 238. With no occurrences at all, the height is 0 rather than a
// division by zero.
CRect CDispersionPlot::BarRect(std::size_t text, int tenth) const {
    const CDispersion::Row& row = m_dispersion.Rows()[text];
    const double highest = m_dispersion.HighestPerMillion();
    const int bottom = TicksRect(text).bottom + BARS_HEIGHT;
    const int height = highest > 0 ? static_cast<int>(std::lround(row.perMillion[tenth] / highest *
                                                                  (BARS_HEIGHT - kBarGap)))
                                   : 0;
    return {tenth * m_width / CDispersion::TENTHS + kBarGap, bottom - height,
            (tenth + 1) * m_width / CDispersion::TENTHS - kBarGap, bottom};
}

std::optional<CDispersionPlot::Occurrence> CDispersionPlot::OccurrenceAt(CPoint point) const {
    for (std::size_t text = 0; text < m_columns.size(); ++text) {
        if (!TicksRect(text).PtInRect(point)) {
            continue;
        }
        const std::vector<std::uint32_t>& positions = m_dispersion.Rows()[text].positions;
        // The first occurrence at or right of the point, and the one before it.
        const auto right =
            std::partition_point(positions.begin(), positions.end(),
                                 [&](std::uint32_t p) { return ColumnOf(text, p) < point.x; });
        std::optional<Occurrence> nearest;
        // Starting one past PICK_DISTANCE lets the strict comparison accept a distance of exactly
        // 3. On a tie the earlier occurrence stays: between ticks at columns 10 and 14, a point at
        // 12 picks the one at 10.
        int distance = PICK_DISTANCE + 1;
        for (auto it = right == positions.begin() ? right : right - 1;
             it != positions.end() && it <= right; ++it) {
            if (const int d = std::abs(ColumnOf(text, *it) - point.x); d < distance) {
                distance = d;
                nearest = Occurrence{text, *it};
            }
        }
        return nearest;
    }
    return std::nullopt;
}

void CDispersionPlot::Draw(CDC& dc, std::span<const std::string> labels) const {
    CFont font;
    font.CreatePointFont(kLabelPoints, "Arial", dc);
    const CFont before = dc.SelectObject(font);
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF colour = dc.SetTextColor(kLabel);
    for (std::size_t text = 0; text < m_columns.size(); ++text) {
        const CRect ticks = TicksRect(text);
        // A row whose label is lacking is still drawn, just without one.
        if (text < labels.size()) {
            dc.TextOut(0, ticks.top - LABEL_HEIGHT, labels[text]);
        }
        dc.FillSolidRect(ticks, kStrip);
        for (const int x : m_columns[text]) {
            dc.FillSolidRect({x, ticks.top, x + 1, ticks.bottom},
                             TextColour(static_cast<int>(text)));
        }
        for (int tenth = 0; tenth < CDispersion::TENTHS; ++tenth) {
            dc.FillSolidRect(BarRect(text, tenth), kBar);
        }
    }
    // The colour, mode and font found on dc are put back, the font while the one made here still
    // exists.
    dc.SetTextColor(colour);
    dc.SetBkMode(mode);
    dc.SelectObject(before);
}
