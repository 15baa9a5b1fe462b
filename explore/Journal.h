// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "explore/KeptLine.h"

// What the journal does to its lines, for them and for what is kept beside them row for
// row. Removes the elements at rows, in any order; rows past the end are passed over.
// True when one went.
template <class T>
bool RemoveRows(std::vector<T>& list, std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end(), std::greater{});
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool removed = false;
    for (const std::size_t row : rows) {
        if (row < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
            removed = true;
        }
    }
    return removed;
}
// Moves the element at row one place up (by -1) or down (by 1). False, with nothing
// changed, where it cannot go.
template <class T>
bool MoveRow(std::vector<T>& list, std::size_t row, int by) {
    if (row >= list.size() || (by != -1 && by != 1) || (by < 0 && row == 0) ||
        (by > 0 && row + 1 >= list.size())) {
        return false;
    }
    std::swap(list[row], list[by < 0 ? row - 1 : row + 1]);
    return true;
}

// The lines kept of one text, the oldest first. Plain C++: where it is kept is the
// caller's.
class CJournal {
public:
    CJournal() = default;
    // The journal of the text at path.
    explicit CJournal(std::string path, std::vector<CKeptLine> lines = {})
        : m_strPath(std::move(path)), m_lines(std::move(lines)) {}

    const std::string& Path() const { return m_strPath; }
    const std::vector<CKeptLine>& Lines() const { return m_lines; }

    // Keeps line after every line kept before.
    void Keep(CKeptLine line) { m_lines.push_back(std::move(line)); }
    // As RemoveRows and MoveRow.
    bool Remove(std::vector<std::size_t> rows) { return RemoveRows(m_lines, std::move(rows)); }
    bool Move(std::size_t row, int by) { return MoveRow(m_lines, row, by); }

    bool operator==(const CJournal&) const = default;

private:
    std::string m_strPath;
    std::vector<CKeptLine> m_lines;
};

// The lines as a poem: each line's words, one kept line a line.
std::string JournalText(const std::vector<CKeptLine>& lines);
// The journal as Markdown: a heading naming the text, then each line with its page
// and line (from 1), its context and the texts its words came from.
std::string JournalMarkdown(const CJournal& journal);
