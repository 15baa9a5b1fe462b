// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/ReadWatch.h"
#include "platform/StdioFile.h"

// Hands on what a text stream (a CStdioFile, or any with its Read and ReadBinary)
// reads, at most STOP_EVERY bytes a call, so that a stop is seen within that many
// bytes, and tells its watch how far it has come.
template <class Stream>
class CCountingStreamOf {
public:
    static constexpr std::uint64_t REPORT_EVERY = 256 * 1024;
    static constexpr std::size_t STOP_EVERY = 64 * 1024;

    CCountingStreamOf(Stream& file, CReadWatch watch) : m_file(file), m_watch(std::move(watch)) {}

    std::size_t Read(void* buffer, std::size_t count) {
        Check();
        return Count(m_file.Read(buffer, std::min(count, STOP_EVERY)));
    }
    // The bytes as they are in the file (CStdioFile::ReadBinary).
    std::size_t ReadBinary(void* buffer, std::size_t count) {
        Check();
        return Count(m_file.ReadBinary(buffer, std::min(count, STOP_EVERY)));
    }

    std::uint64_t Bytes() const { return m_nBytes; }

private:
    void Check() const {
        if (m_watch.stop.stop_requested()) {
            throw CReadCancelled();
        }
    }
    std::size_t Count(std::size_t got) {
        m_nBytes += got;
        if (m_nBytes >= m_nNextReport) {
            m_nNextReport += REPORT_EVERY;
            if (m_watch.progress) {
                m_watch.progress(m_nBytes);
            }
        }
        return got;
    }

    Stream& m_file;
    CReadWatch m_watch;
    std::uint64_t m_nBytes = 0;
    std::uint64_t m_nNextReport = REPORT_EVERY;
};

using CCountingStream = CCountingStreamOf<CStdioFile>;
