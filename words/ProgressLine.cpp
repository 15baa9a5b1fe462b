// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ProgressLine.h"

#include <algorithm>
#include <cstdio>

void CProgressLine::Show(std::uint64_t done) {
    constexpr double kMegabyte = 1e6;
    // The text stream drops the CR of each CR LF, so what was read may fall short of
    // the file's size; a file that grows while it is read may pass it.
    done = std::min(done, m_nTotal);
    const int percent = m_nTotal == 0 ? 100 : static_cast<int>(done * 100 / m_nTotal);
    char figures[96];
    std::snprintf(figures, sizeof figures, ": %.1f of %.1f MB (%d%%)",
                  static_cast<double>(done) / kMegabyte, static_cast<double>(m_nTotal) / kMegabyte,
                  percent);
    m_terminal << "\rReading " << m_strName << figures << std::flush;
    m_bShown = true;
}

CProgressLine::~CProgressLine() {
    if (m_bShown) {
        m_terminal << "\r\033[K" << std::flush;
    }
}
