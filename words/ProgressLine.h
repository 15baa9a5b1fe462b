// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

// A line on a terminal telling how much of a file has been read, rewritten in place:
// "Reading x.txt: 12.3 of 100.0 MB (12%)".
class CProgressLine {
public:
    CProgressLine(std::ostream& terminal, std::string name, std::uint64_t total)
        : m_terminal(terminal), m_strName(std::move(name)), m_nTotal(total) {}
    // Erases the line, if it was shown, however reading ended.
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    void Show(std::uint64_t done);

private:
    std::ostream& m_terminal;
    std::string m_strName;
    std::uint64_t m_nTotal;
    bool m_bShown = false;
};
