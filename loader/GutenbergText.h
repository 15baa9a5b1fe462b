// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "loader/GutenbergMarks.h"

// How far into a text its start mark is looked for: it is read when its line ends
// within the text's first this many bytes. Project Gutenberg's headers take a few
// hundred lines; what is read is held back until the mark is found or this is reached.
inline constexpr std::size_t GUTENBERG_START_WITHIN = 1 << 20;
// The longest line after the start, its line end included, that may be an end mark; a
// longer one is handed on as it comes.
inline constexpr std::size_t GUTENBERG_MARK_MOST = 4096;

// A text stream read between Project Gutenberg's marks (GutenbergMarks.h): where a
// start mark is found, the text begins after its line and ends before the first end
// mark's line after it; a text without a start mark is read as it is, end mark or
// not, and so is one read whole. Over Stream, which has Read(void*, size_t) and
// ReadBinary(void*, size_t), and with the same two: whichever one a reader calls, the
// marks are found in the bytes it reads, text stream or raw bytes (an ASCII-based
// encoding: the marks are ASCII, so a text in UTF-16 never has them and is read as
// it is). Reads block bytes at a time; what Stream raises passes through.
template <class Stream>
class CGutenbergText {
public:
    CGutenbergText(Stream& stream, bool whole, std::size_t block = 64 * 1024)
        : m_stream(stream), m_nBlock(block), m_ePart(whole ? EPart::Rest : EPart::Head) {}

    std::size_t Read(void* buffer, std::size_t count) { return Next(buffer, count, false); }
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Next(buffer, count, true); }

    // Whether a start mark was found, and what stood before it left out.
    bool Cut() const { return m_bCut; }

private:
    enum class EPart {
        Head,  // looking for the start mark, handing on nothing
        Body,  // after it: each line looked at before it is handed on
        Rest,  // handed on as it comes
        Ended,
    };

    std::size_t Next(void* out, std::size_t count, bool binary) {
        while (m_nOut == m_nChecked) {
            switch (m_ePart) {
                case EPart::Head:
                    FillHead(binary);
                    break;
                case EPart::Body:
                    FillBody(binary);
                    break;
                case EPart::Rest:
                    return Source(out, count, binary);
                case EPart::Ended:
                    return 0;
            }
        }
        const std::size_t given = std::min(count, m_nChecked - m_nOut);
        std::memcpy(out, m_buffer.data() + m_nOut, given);
        m_nOut += given;
        return given;
    }

    std::size_t Source(void* out, std::size_t count, bool binary) {
        return binary ? m_stream.ReadBinary(out, count) : m_stream.Read(out, count);
    }

    // Reads a block more after the bytes held; false at the end of the stream.
    bool ReadMore(bool binary) {
        if (m_bStreamEnded) {
            return false;
        }
        if (m_buffer.size() < m_nEnd + m_nBlock) {
            m_buffer.resize(m_nEnd + m_nBlock);
        }
        const std::size_t got = Source(m_buffer.data() + m_nEnd, m_nBlock, binary);
        m_nEnd += got;
        m_bStreamEnded = got == 0;
        return !m_bStreamEnded;
    }

    // Where the line from `from` ends, after its LF; where the bytes held end when the
    // stream has ended, else npos while the line goes on.
    std::size_t LineEnd(std::size_t from) const {
        if (const void* lf = std::memchr(m_buffer.data() + from, '\n', m_nEnd - from)) {
            return static_cast<std::size_t>(static_cast<const char*>(lf) - m_buffer.data()) + 1;
        }
        return m_bStreamEnded ? m_nEnd : std::string_view::npos;
    }
    EGutenbergMark MarkOf(std::size_t from, std::size_t end) const {
        // Told by its first byte, most lines are no mark (MayBeGutenbergMark) at the cost
        // of no call.
        if (!MayBeGutenbergMark(static_cast<unsigned char>(m_buffer[from]))) {
            return EGutenbergMark::None;
        }
        return GutenbergMark(std::string_view(m_buffer.data() + from, end - from));
    }

    void FillHead(bool binary) {
        const bool ended = !ReadMore(binary);
        while (m_nLine < m_nEnd) {
            const std::size_t end = LineEnd(m_nLine);
            if (end == std::string_view::npos) {
                break;  // the line goes on in the next block
            }
            if (MarkOf(m_nLine, end) == EGutenbergMark::Start) {
                m_bCut = true;
                m_nOut = m_nChecked = m_nLine = end;
                m_ePart = EPart::Body;
                return;
            }
            m_nLine = end;
        }
        if (ended || m_nEnd >= GUTENBERG_START_WITHIN) {
            m_nChecked = m_nEnd;
            m_ePart = ended ? EPart::Ended : EPart::Rest;
        }
    }

    void FillBody(bool binary) {
        // All that was looked at is handed on: the line begun moves to the front.
        std::memmove(m_buffer.data(), m_buffer.data() + m_nChecked, m_nEnd - m_nChecked);
        m_nEnd -= m_nChecked;
        m_nOut = m_nChecked = 0;
        const bool ended = !ReadMore(binary);
        while (m_nChecked < m_nEnd) {
            const std::size_t end = LineEnd(m_nChecked);
            if (end == std::string_view::npos) {
                if (m_bLongLine || m_nEnd - m_nChecked > GUTENBERG_MARK_MOST) {
                    m_bLongLine = true;
                    m_nChecked = m_nEnd;
                }
                return;
            }
            if (!m_bLongLine && end - m_nChecked <= GUTENBERG_MARK_MOST &&
                MarkOf(m_nChecked, end) == EGutenbergMark::End) {
                m_ePart = EPart::Ended;
                return;
            }
            m_bLongLine = false;
            m_nChecked = end;
        }
        if (ended) {
            m_ePart = EPart::Ended;
        }
    }

    Stream& m_stream;
    std::size_t m_nBlock;
    EPart m_ePart;
    bool m_bCut = false;
    bool m_bStreamEnded = false;
    // Whether the line under way is too long to be a mark.
    bool m_bLongLine = false;
    std::vector<char> m_buffer;
    std::size_t m_nOut = 0;      // the next byte to hand on
    std::size_t m_nChecked = 0;  // where the bytes that may be handed on end
    std::size_t m_nEnd = 0;      // where the bytes held end
    std::size_t m_nLine = 0;     // in the head: the line to look at next
};
