// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "explore/StopWords.h"
#include "model/WordTable.h"

// The columns of the table of words.
enum class EWordColumn { Word, Count, Share, Before, After };
inline constexpr int WORD_COLUMN_COUNT = 5;

// A column's heading, and what it shows of entry: its text, count, share of the
// table's occurrences (four decimals), or how many distinct words stood before or
// after it.
std::string WordColumnTitle(EWordColumn column);
std::string WordCell(const CWordEntry& entry, EWordColumn column);

// The entries of a word table as rows, in an order and under a filter of the
// reader's: four bytes a row, entries found by their position in the table.
class CWordIndex {
public:
    // Every entry, count descending.
    explicit CWordIndex(const CWordTable& words);

    // Orders the rows by column; equal rows keep the table's first-seen order.
    void Sort(EWordColumn column, bool ascending);
    // Keeps only the words that contain part; an empty part keeps every word.
    void Filter(std::string_view part);
    // Leaves out the rows of the stop words too; none leaves out none.
    void HideStopWords(CStopWords stop);

    std::size_t Size() const { return Rows().size(); }
    const CWordEntry& operator[](std::size_t row) const { return *m_words.Entries()[Rows()[row]]; }
    // The table position of the entry in row.
    std::uint32_t EntryAt(std::size_t row) const { return Rows()[row]; }
    // The row of the entry at table position entry, or npos when it is filtered out.
    std::size_t RowOf(std::uint32_t entry) const;
    std::size_t HeldBytes() const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::span<const std::uint32_t> Rows() const {
        return Filtered() ? std::span(m_shown) : std::span(m_order);
    }
    bool Filtered() const { return !m_strFilter.empty() || !m_stop.Empty(); }

    const CWordTable& m_words;
    std::vector<std::uint32_t> m_order;  // every entry, sorted
    std::vector<std::uint32_t> m_shown;  // under a filter or stop words, those kept
    std::string m_strFilter;
    CStopWords m_stop;
};

// Writes the rows under the columns as CSV: a heading line, then one line a row,
// each field quoted where it holds a comma, a quote or a line break (RFC 4180),
// lines ended by CR LF.
void WriteWordCsv(std::ostream& out, const CWordIndex& rows, std::span<const EWordColumn> columns);
// A field as CSV writes it.
std::string CsvField(std::string_view field);
