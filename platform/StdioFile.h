// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A regular file read as a text stream: a CR LF pair arrives as one LF, and a byte
// 0x1A ends the text. Buffered, so reading one byte per call costs little.
class CStdioFile {
public:
    CStdioFile() = default;
    ~CStdioFile();
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Opens an existing regular file for reading. Anything else (a missing or
    // unreadable file, a directory, a FIFO, a device) fails; nothing is raised.
    bool Open(const std::string& path);

    // Reads up to count bytes of the text into buffer and returns how many; 0 at
    // the end of the text. Raises CFileException on a read error.
    std::size_t Read(void* buffer, std::size_t count) {
        // Inline, like getc: one buffered byte that needs no translation.
        if (count == 1 && m_nPos < m_nEnd && m_buffer[m_nPos] != '\r' &&
            m_buffer[m_nPos] != kEndOfText) {
            *static_cast<unsigned char*>(buffer) = m_buffer[m_nPos++];
            return 1;
        }
        return ReadTranslated(static_cast<unsigned char*>(buffer), count);
    }

    // Reads up to count bytes as they are in the file, untranslated and with no end
    // at 0x1A, for a text that is decoded afterwards. Not mixed with Read on one file.
    std::size_t ReadBinary(void* buffer, std::size_t count);

    // The file's first bytes as they are on disk, up to a buffer's worth (fewer at its
    // end, or from a pipe that has given no more yet), with nothing taken: reading
    // starts from the first byte still. Valid until the next read. Raises
    // CFileException on a read error.
    std::string_view PeekHead();

    void Close();

    // Opens what path names for reading, whatever it is but a directory: a regular
    // file, a named pipe, a terminal, /dev/stdin or /dev/fd/N. Opening a named pipe
    // waits for a writer and reading waits for input as it comes, so this is for a
    // command line, where naming such a file is the user's intent; a window must not
    // wait and uses Open. A missing or unreadable file, or a directory, fails;
    // nothing is raised.
    bool OpenAnyFile(const std::string& path);

    // Reads the process's standard input (a pipe, a regular file, a terminal) as the
    // same text stream, waiting for input as it comes. Reads a duplicate, so Close
    // leaves standard input open. Fails when it is closed or a directory.
    bool OpenStandardInput();

private:
    static constexpr unsigned char kEndOfText = 0x1A;

    // Starts reading the open descriptor fd, which the file then owns.
    void Adopt(int fd, std::string name);
    // Adopts fd unless it is a directory or cannot be looked at, which closes it.
    bool AdoptUnlessDirectory(int fd, std::string name);
    std::size_t ReadTranslated(unsigned char* out, std::size_t count);
    void EndText();
    // The next byte of the file as it is on disk, or -1 at its end; not taken.
    int PeekRawByte();
    bool Refill();

    int m_fd = -1;
    std::string m_strFileName;
    std::vector<unsigned char> m_buffer;
    std::size_t m_nPos = 0;
    std::size_t m_nEnd = 0;
    std::size_t m_nEndOfText = 0;  // where the buffer's first 0x1A stands, else m_nEnd
    bool m_bEnded = false;
};
