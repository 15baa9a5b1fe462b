// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/StdioFile.h"
#include "words/ProgressLine.h"

// Hands on what a text stream reads and, every REPORT_EVERY bytes, shows how far it
// has come on a progress line, when there is one.
class CCountingStream {
public:
    static constexpr std::uint64_t REPORT_EVERY = 256 * 1024;

    CCountingStream(CStdioFile& file, CProgressLine* progress)
        : m_file(file), m_pProgress(progress) {}

    std::size_t Read(void* buffer, std::size_t count) { return Count(m_file.Read(buffer, count)); }
    // The bytes as they are in the file (CStdioFile::ReadBinary).
    std::size_t ReadBinary(void* buffer, std::size_t count) {
        return Count(m_file.ReadBinary(buffer, count));
    }

    std::uint64_t Bytes() const { return m_nBytes; }

private:
    std::size_t Count(std::size_t got) {
        m_nBytes += got;
        if (m_nBytes >= m_nNextReport) {
            Report();
        }
        return got;
    }
    void Report() {
        m_nNextReport += REPORT_EVERY;
        if (m_pProgress != nullptr) {
            m_pProgress->Show(m_nBytes);
        }
    }

    CStdioFile& m_file;
    CProgressLine* m_pProgress;
    std::uint64_t m_nBytes = 0;
    std::uint64_t m_nNextReport = REPORT_EVERY;
};
