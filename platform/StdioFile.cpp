// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StdioFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/FileException.h"
#include "platform/RegularFile.h"

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}  // namespace

CStdioFile::~CStdioFile() {
    Close();
}

bool CStdioFile::Open(const std::string& path) {
    // Closing first lets one object be opened again without leaking its descriptor. When the new
    // open fails, the object stays closed and reads return 0.
    Close();
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    Adopt(fd, path);
    return true;
}

bool CStdioFile::OpenAnyFile(const std::string& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    return fd >= 0 && AdoptUnlessDirectory(fd, path);
}

bool CStdioFile::OpenStandardInput() {
    Close();
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    return fd >= 0 && AdoptUnlessDirectory(fd, "standard input");
}

bool CStdioFile::AdoptUnlessDirectory(int fd, std::string name) {
    struct stat status {};
    // open with O_RDONLY succeeds on a directory and the error would come at the first read, so
    // the type is checked before the descriptor is adopted.
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return false;
    }
    Adopt(fd, std::move(name));
    return true;
}

void CStdioFile::Adopt(int fd, std::string name) {
    m_fd = fd;
    m_strFileName = std::move(name);
    m_buffer.resize(kBufferSize);
    m_nPos = m_nEnd = m_nEndOfText = 0;
    m_bEnded = false;
}

std::size_t CStdioFile::ReadTranslated(unsigned char* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count && !m_bEnded) {
        if (m_nPos == m_nEnd && !Refill()) {
            EndText();
            break;
        }
        // Whole runs up to the next CR or end-of-text byte are copied as they are.
        const unsigned char* from = m_buffer.data() + m_nPos;
        // The unsigned difference needs m_nPos at or before m_nEndOfText. Text reading stops
        // there, but ReadBinary can go past it, which is why the two are not mixed.
        std::size_t run = std::min(count - done, m_nEndOfText - m_nPos);
        if (const void* cr = std::memchr(from, '\r', run)) {
            run = static_cast<std::size_t>(static_cast<const unsigned char*>(cr) - from);
        }
        std::memcpy(out + done, from, run);
        done += run;
        m_nPos += run;
        // The end of the buffer is tested before the end of the text: without a 0x1A both stand at
        // m_nEnd, and the text would stop after one fill.
        if (done == count || m_nPos == m_nEnd) {
            continue;
        }
        if (m_nPos == m_nEndOfText) {
            EndText();
            break;
        }
        ++m_nPos;  // the CR; a pair's LF may wait in the next fill
        // PeekRawByte may refill and reset m_nPos to 0, so the LF is taken from wherever it then
        // stands. The bytes a, CR, LF, b give a, LF, b; a CR before another byte or the end of the
        // file stays a CR.
        out[done++] = PeekRawByte() == '\n' ? m_buffer[m_nPos++] : '\r';
    }
    return done;
}

std::size_t CStdioFile::ReadBinary(void* buffer, std::size_t count) {
    if (count == 0 || (m_nPos == m_nEnd && !Refill())) {
        return 0;
    }
    // Gives at most what is buffered, so fewer than count bytes is no sign of the end; 0 for a
    // nonzero count is.
    const std::size_t got = std::min(count, m_nEnd - m_nPos);
    std::memcpy(buffer, m_buffer.data() + m_nPos, got);
    m_nPos += got;
    return got;
}

std::string_view CStdioFile::PeekHead() {
    if (m_nEnd == 0 && !m_bEnded) {
        Refill();
    }
    return {reinterpret_cast<const char*>(m_buffer.data()) + m_nPos, m_nEnd - m_nPos};
}

void CStdioFile::EndText() {
    // Nothing after the end is read, buffered or not.
    m_bEnded = true;
    // Read's inline path looks at the positions and not at m_bEnded, so the buffer must look used
    // up too.
    m_nPos = m_nEnd;
}

void CStdioFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_buffer = {};
    m_nPos = m_nEnd = m_nEndOfText = 0;
}

int CStdioFile::PeekRawByte() {
    if (m_nPos == m_nEnd && !Refill()) {
        return -1;
    }
    return m_buffer[m_nPos];
}

bool CStdioFile::Refill() {
    if (m_fd < 0) {
        return false;
    }
    ssize_t got = 0;
    do {
        got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        // Standard input may come non-blocking from whoever shares it: wait instead.
        if (got < 0 && errno == EAGAIN) {
            // An interrupted poll leaves EINTR in errno, which the loop condition also answers
            // with another read.
            pollfd input{m_fd, POLLIN, 0};
            ::poll(&input, 1, -1);
        }
    } while (got < 0 && (errno == EINTR || errno == EAGAIN));
    if (got < 0) {
        const int error = errno;
        throw CFileException(CFileException::genericException, error, m_strFileName);
    }
    // A fill overwrites the buffer from its start, so callers refill when nothing unread is left
    // in it.
    m_nPos = 0;
    m_nEnd = static_cast<std::size_t>(got);
    const void* endOfText = std::memchr(m_buffer.data(), kEndOfText, m_nEnd);
    m_nEndOfText = endOfText != nullptr
                       ? static_cast<std::size_t>(static_cast<const unsigned char*>(endOfText) -
                                                  m_buffer.data())
                       : m_nEnd;
    return got > 0;
}
