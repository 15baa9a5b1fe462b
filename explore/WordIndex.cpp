// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/WordIndex.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "model/ProbabilityRows.h"

// Keeps a sorted and filtered view of a word table and writes it as CSV. Sort orders the positions
// of all entries in m_order, and Filter copies those that pass the text filter and the stop words
// to m_shown, in the same order. Rows are read from m_shown while either restriction is set, else
// from m_order, so each change of order or stop words has to run Filter again. The cells shown and
// those exported come from the same WordCell.
std::string WordColumnTitle(EWordColumn column) {
    switch (column) {
        case EWordColumn::Word:
            return "Word";
        case EWordColumn::Count:
            return "Count";
        case EWordColumn::Share:
            return "Share (%)";
        case EWordColumn::Before:
            return "Before";
        case EWordColumn::After:
            return "After";
    }
    return {};
}

std::string WordCell(const CWordEntry& entry, EWordColumn column) {
    switch (column) {
        case EWordColumn::Word:
            return entry.GetText();
        case EWordColumn::Count:
            return std::to_string(entry.Count());
        case EWordColumn::Share: {
            char share[32];
            std::snprintf(share, sizeof share, "%.4f",
                          SharePercent(entry.Count(), entry.TableTotal()));
            return share;
        }
        case EWordColumn::Before:
            return std::to_string(entry.Links(LINK_PRED).size());
        case EWordColumn::After:
            return std::to_string(entry.Links(LINK_SUCC).size());
    }
    return {};
}

CWordIndex::CWordIndex(const CWordTable& words) : m_words(words) {
    Sort(EWordColumn::Count, false);
}

void CWordIndex::Sort(EWordColumn column, bool ascending) {
    const auto& entries = m_words.Entries();
    m_order.resize(entries.size());
    if (column == EWordColumn::Word) {
        for (std::uint32_t i = 0; i < m_order.size(); ++i) {
            m_order[i] = i;
        }
        // Texts are unique: no ties to settle.
        std::sort(m_order.begin(), m_order.end(), [&](std::uint32_t a, std::uint32_t b) {
            // Descending swaps the operands; negating the test would make a text come before
            // itself, which std::sort does not allow.
            return ascending ? entries[a]->Text() < entries[b]->Text()
                             : entries[b]->Text() < entries[a]->Text();
        });
    } else {
        // One 64-bit key a row, the value above the position: a plain sort of numbers
        // that keeps first-seen order among equals either way.
        std::vector<std::uint64_t> keys(entries.size());
        for (std::uint32_t i = 0; i < keys.size(); ++i) {
            const CWordEntry& entry = *entries[i];
            std::uint32_t value = column == EWordColumn::Before  ? entry.Links(LINK_PRED).size()
                                  : column == EWordColumn::After ? entry.Links(LINK_SUCC).size()
                                                                 : entry.Count();
            if (!ascending) {
                // Flipping the bits reverses the order of the values but leaves the positions
                // below them ascending. Counts 5, 9, 5 at positions 0, 1, 2 thus sort descending
                // as 1, 0, 2.
                value = ~value;
            }
            keys[i] = (std::uint64_t{value} << 32) | i;
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The cast drops the value in the upper half and leaves the position.
            m_order[i] = static_cast<std::uint32_t>(keys[i]);
        }
    }
    // Emptying the stored filter first makes Filter start from the new m_order; otherwise the same
    // text would count as narrower and keep m_shown in its old order. The local copy also keeps
    // the text alive while m_strFilter is assigned.
    const std::string filter = std::exchange(m_strFilter, {});
    Filter(filter);
}

void CWordIndex::Filter(std::string_view part) {
    // A filter that grows by what is typed keeps to the rows the last one kept.
    const bool narrower = !m_strFilter.empty() && part.find(m_strFilter) != std::string_view::npos;
    const std::vector<std::uint32_t> from =
        narrower ? std::move(m_shown) : std::vector<std::uint32_t>{};
    m_strFilter = part;
    m_shown.clear();
    // With no text and no stop words, Rows reads m_order, so the copy's memory is given back.
    if (!Filtered()) {
        m_shown.shrink_to_fit();
        return;
    }
    const auto& entries = m_words.Entries();
    for (const std::uint32_t entry : narrower ? std::span(from) : std::span(m_order)) {
        if (!m_stop.Contains(entry) && entries[entry]->Text().find(part) != std::string::npos) {
            m_shown.push_back(entry);
        }
    }
}

void CWordIndex::HideStopWords(CStopWords stop) {
    m_stop = std::move(stop);
    // Starts again from m_order, since a smaller set of stop words must bring back rows that
    // m_shown no longer holds.
    const std::string filter = std::exchange(m_strFilter, {});
    Filter(filter);
}

std::size_t CWordIndex::RowOf(std::uint32_t entry) const {
    const auto rows = Rows();
    // A linear search, because the rows are not in order of position.
    const auto found = std::find(rows.begin(), rows.end(), entry);
    return found != rows.end() ? static_cast<std::size_t>(found - rows.begin()) : npos;
}

std::size_t CWordIndex::HeldBytes() const {
    // Counts the capacity of the two row lists only, not the filter text or the stop words.
    return (m_order.capacity() + m_shown.capacity()) * sizeof(std::uint32_t);
}

std::string CsvField(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(field);
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        // A quote inside the field is doubled: a"b is written as "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

void WriteWordCsv(std::ostream& out, const CWordIndex& rows, std::span<const EWordColumn> columns) {
    // Headings and rows share this line writer; cell gives the text for a column, and CsvField
    // quotes it where needed.
    const auto line = [&](auto cell) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            out << (c > 0 ? "," : "") << CsvField(cell(columns[c]));
        }
        out << "\r\n";
    };
    line(WordColumnTitle);
    for (std::size_t row = 0; row < rows.Size(); ++row) {
        line([&](EWordColumn column) { return WordCell(rows[row], column); });
    }
}
