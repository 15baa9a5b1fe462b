// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "explore/KeptLine.h"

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
    // Removes the lines at rows, in any order; rows past the end are passed over. True
    // when a line went.
    bool Remove(std::vector<std::size_t> rows);
    // Moves the line at row one place up (by -1) or down (by 1). False, with nothing
    // changed, where it cannot go.
    bool Move(std::size_t row, int by);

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
