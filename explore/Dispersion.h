// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Geometry.h"

class CCorpus;
class CDC;
struct CMatch;

// Where a word gathers in each text of a corpus: the positions of its occurrences and,
// for each tenth of the text, how often it occurs there per million words. Tenth k of a
// text of n words holds the positions from k * n / 10 up to (k + 1) * n / 10; a tenth
// without words has a frequency of 0.
class CDispersion {
public:
    static constexpr int TENTHS = 10;

    struct Row {
        std::size_t words = 0;                 // the text's length
        std::vector<std::uint32_t> positions;  // where it occurs, ascending
        std::array<double, TENTHS> perMillion{};
    };

    // The occurrences of entry, a position in corpus's word table, in each of its texts.
    CDispersion(const CCorpus& corpus, std::uint32_t entry);
    // Where matches, of a phrase or a pattern in corpus's texts in text order, begin.
    CDispersion(const CCorpus& corpus, std::span<const CMatch> matches);

    const std::vector<Row>& Rows() const { return m_rows; }
    // The highest frequency of any tenth of any text.
    double HighestPerMillion() const;

private:
    // Each row's frequencies from its words and places.
    void CountTenths();

    std::vector<Row> m_rows;
};

// A dispersion drawn width pixels wide: a row a text, under its label the text's length
// as a strip with a tick in each column an occurrence falls in, and under that a bar a
// tenth, as high against the others as its frequency is against the highest.
class CDispersionPlot {
public:
    static constexpr int LABEL_HEIGHT = 18;
    static constexpr int TICKS_HEIGHT = 22;
    static constexpr int BARS_HEIGHT = 22;
    static constexpr int ROW_GAP = 8;
    static constexpr int ROW_HEIGHT = LABEL_HEIGHT + TICKS_HEIGHT + BARS_HEIGHT + ROW_GAP;

    CDispersionPlot(const CDispersion& dispersion, int width);

    int Width() const { return m_width; }
    int Height() const;
    // The columns of text's ticks, each once, left to right.
    const std::vector<int>& Columns(std::size_t text) const { return m_columns[text]; }
    // The strip of text's ticks, and the bar of its tenth.
    CRect TicksRect(std::size_t text) const;
    CRect BarRect(std::size_t text, int tenth) const;

    // An occurrence, by its text and its position there.
    struct Occurrence {
        std::size_t text;
        std::uint32_t position;
        bool operator==(const Occurrence&) const = default;
    };
    // The occurrence whose tick is nearest point, on a text's strip and at most
    // PICK_DISTANCE columns away; none elsewhere.
    static constexpr int PICK_DISTANCE = 3;
    std::optional<Occurrence> OccurrenceAt(CPoint point) const;

    // Draws the plot on dc from (0, 0), each row under its label, in labels' order
    // (one a text).
    void Draw(CDC& dc, std::span<const std::string> labels) const;

private:
    int ColumnOf(std::size_t text, std::uint32_t position) const;

    const CDispersion& m_dispersion;
    int m_width;
    std::vector<std::vector<int>> m_columns;
};
