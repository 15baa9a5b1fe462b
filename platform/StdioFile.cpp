#include "platform/StdioFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    Close();
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    Adopt(fd, path);
    return true;
}

bool CStdioFile::OpenStandardInput() {
    Close();
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return false;
    }
    Adopt(fd, "standard input");
    return true;
}

void CStdioFile::Adopt(int fd, std::string name) {
    m_fd = fd;
    m_strFileName = std::move(name);
    m_buffer.resize(kBufferSize);
    m_nPos = m_nEnd = 0;
    m_bEnded = false;
}

std::size_t CStdioFile::ReadTranslated(unsigned char* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count && !m_bEnded) {
        int byte = NextRawByte();
        if (byte < 0 || byte == kEndOfText) {
            // Nothing after the end is read, buffered or not.
            m_bEnded = true;
            m_nPos = m_nEnd;
            break;
        }
        if (byte == '\r' && PeekRawByte() == '\n') {
            byte = NextRawByte();
        }
        out[done++] = static_cast<unsigned char>(byte);
    }
    return done;
}

void CStdioFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_buffer = {};
    m_nPos = m_nEnd = 0;
}

int CStdioFile::NextRawByte() {
    const int byte = PeekRawByte();
    if (byte >= 0) {
        ++m_nPos;
    }
    return byte;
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
            pollfd input{m_fd, POLLIN, 0};
            ::poll(&input, 1, -1);
        }
    } while (got < 0 && (errno == EINTR || errno == EAGAIN));
    if (got < 0) {
        const int error = errno;
        throw CFileException(CFileException::genericException, error, m_strFileName);
    }
    m_nPos = 0;
    m_nEnd = static_cast<std::size_t>(got);
    return got > 0;
}
