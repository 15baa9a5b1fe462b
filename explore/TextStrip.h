// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Geometry.h"

class CCorpus;
class CDC;

// The whole of a corpus on a strip of columns, as a reader sees where a page stands:
// each text a band as wide as its share of the words, the first text's pages across
// its band, and where a word occurs, a column for each place.
class CTextStrip {
public:
    // A band of columns, [left, right).
    struct Band {
        int left;
        int right;
        bool operator==(const Band&) const = default;
    };

    CTextStrip(const CCorpus& corpus, int width);

    int Width() const { return m_width; }
    const std::vector<Band>& Bands() const { return m_bands; }
    // The columns where entry occurs in any text, each once, left to right.
    std::vector<int> Columns(std::uint32_t entry) const;
    // The columns that page of the first text spans, one at least.
    Band PageSpan(int page) const;
    // The first text's page at column x; none outside its band.
    std::optional<int> PageAt(int x) const;

private:
    // The column of position in text.
    int ColumnOf(std::size_t text, std::size_t position) const;

    const CCorpus& m_corpus;
    int m_width;
    std::vector<Band> m_bands;
};

// The columns of one word on a strip, worked out again only for another word or strip:
// a long text's places are many, and the ticks repaint often.
class CKeptColumns {
public:
    const std::vector<int>& Of(const CTextStrip& strip, std::uint32_t entry);
    // The strip changed: the next word's columns are worked out afresh.
    void Forget() { m_entry.reset(); }

private:
    std::optional<std::uint32_t> m_entry;
    std::vector<int> m_columns;
};

// What the strip shows: the page, the hovered word's places and the found word's.
struct CStripMarks {
    int page = 0;
    std::span<const int> hovered;
    std::span<const int> found;
};

// Draws strip within rect (window pixels, one column a pixel): each text's band in its
// colour, the page shown darker, the hovered word's places as black lines over the
// upper half and the found word's as red ones over the lower.
void DrawTextStrip(CDC& dc, const CRect& rect, const CTextStrip& strip, const CStripMarks& marks);
