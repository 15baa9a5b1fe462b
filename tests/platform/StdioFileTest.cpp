// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StdioFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileException.h"
#include "support/TempFile.h"

namespace {

// Checks how a file or standard input is opened and delivered as translated text: CR LF becomes
// LF, a lone CR stays, and the byte 0x1A ends the text. The helpers write bytes to a temporary
// file, open it and read until a call delivers nothing, one byte or one block at a time, so the
// same rules are tried at different call sizes and around the edge of the buffer. Other tests
// cover what may be opened, errors and changes to the file during reading, and who owns the
// descriptor of standard input.
std::string ReadAll(CStdioFile& file) {
    std::string text;
    char byte = 0;
    while (file.Read(&byte, 1) == 1) {
        text.push_back(byte);
    }
    return text;
}

// The temporary file has to outlive the reading, so it is a local here. EXPECT is used because
// ASSERT cannot return from a function with a result.
std::string ReadAll(std::string_view bytes) {
    const TempFile temp(bytes);
    CStdioFile file;
    EXPECT_TRUE(file.Open(temp.Path()));
    return ReadAll(file);
}

TEST(StdioFileTest, ReadsATextStream) {
    using namespace std::string_literals;
    // Literals are split after \x1a because a hex escape takes in every hex digit that follows,
    // here the c and d. The s suffix keeps the zero byte, where a plain literal would end the
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain words", "plain words"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},
        {"a\rb\r", "a\rb\r"},
        {"a\r\r\nb", "a\r\nb"},
        {"ab\x1a"
         "cd",
         "ab"},
        {"\x1a"
         "ab",
         ""},
        {"a\0b\xff"s, "a\0b\xff"s},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ReadAll(bytes), text) << testing::PrintToString(bytes);
    }
}

// Everything the file delivers, count bytes per call.
std::string ReadInBlocks(const std::string& bytes, std::size_t count) {
    const TempFile temp(bytes);
    CStdioFile file;
    EXPECT_TRUE(file.Open(temp.Path()));
    std::string text;
    std::vector<char> block(count);
    // A call may deliver fewer bytes than asked for; only zero ends the loop, so count must not be
    // zero.
    while (const std::size_t got = file.Read(block.data(), count)) {
        text.append(block.data(), got);
    }
    return text;
}

TEST(StdioFileTest, TranslatesAcrossTheBufferEdgeByteAndBlockWise) {
    // The buffer holds 64 KiB: the CR last in one fill and the LF first in the next,
    // a lone CR at the edge, an end-of-text byte in a later fill.
    const std::pair<std::string, std::string> cases[] = {
        {"\r\ny", "\ny"},
        {"\ry", "\ry"},
        {"\r", "\r"},
        {"\r\x1a"
         "y",
         "\r"},
        {"a\x1a"
         "b\r\n",
         "a"},
    };
    // With 65535 bytes before it, the CR is the last byte of the first fill and the LF opens the
    // second; 131071 does the same one fill later. 65534 keeps both in the first fill, and 65536
    // puts both in the second.
    for (std::size_t before : {65534u, 65535u, 65536u, 131071u}) {
        for (const auto& [tail, translated] : cases) {
            const std::string bytes = std::string(before, 'x') + tail;
            const std::string text = std::string(before, 'x') + translated;
            // 7 does not divide the buffer's size, so blocks straddle its edge; 65536 equals the
            // buffer, and 200000 asks for more than the longest text holds.
            for (std::size_t count : {1u, 7u, 4096u, 65536u, 200000u}) {
                EXPECT_EQ(ReadInBlocks(bytes, count), text)
                    << before << " bytes, then " << testing::PrintToString(tail) << ", read "
                    << count << " at a time";
            }
        }
    }
}

TEST(StdioFileTest, ReadsManyBytesPerCallWithTheSameTranslation) {
    const TempFile temp(
        "ab\r\ncd\x1a"
        "ef");
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    char buffer[16] = {};
    ASSERT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "ab\ncd");
    // The end stays the end: a further call does not go on to the "ef" behind the 0x1A.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
}

TEST(StdioFileTest, OpensOnlyExistingRegularFiles) {
    CStdioFile file;
    EXPECT_FALSE(file.Open(""));
    EXPECT_FALSE(file.Open("/nonexistent/pelmar/Pelmar.txt"));
    EXPECT_FALSE(file.Open(std::filesystem::temp_directory_path().string())) << "a directory";
    EXPECT_FALSE(file.Open("/dev/null")) << "a device";

    // The process id keeps test runs going on at the same time from colliding on the name.
    const std::string fifo =
        std::filesystem::temp_directory_path() / ("pelmar-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain open for reading waits until a FIFO has a writer, so a mistake here would show as a
    // hang, not as a failed check.
    EXPECT_FALSE(file.Open(fifo)) << "a FIFO without a writer, at once";
    std::filesystem::remove(fifo);
}

// The status flags of this process's descriptor open on path, as the kernel reports
// them in /proc/self/fdinfo; -1 when no descriptor is open on it.
int OpenFlagsOf(const std::filesystem::path& path) {
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The link holds the path as the kernel resolved it, so the argument must be absolute and
        // free of symbolic links. A descriptor that vanishes during the walk gives an empty path
        // through the error code, not an exception.
        if (std::filesystem::read_symlink(fd.path(), error) != path) {
            continue;
        }
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        std::string field;
        while (info >> field) {
            if (field == "flags:") {
                int flags = 0;
                // The kernel prints the flags in octal; read as decimal, the bits would be wrong.
                info >> std::oct >> flags;
                return flags;
            }
        }
    }
    return -1;
}

TEST(StdioFileTest, TheOpenFileReadsBlocking) {
    const TempFile temp("words");
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    const int flags = OpenFlagsOf(temp.Path());
    ASSERT_NE(flags, -1);
    EXPECT_EQ(flags & O_NONBLOCK, 0);
    // O_RDONLY is zero on Linux, so it cannot be tested as a bit; the access mode is masked out
    // and compared.
    EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
}

TEST(StdioFileTest, AReadErrorRaisesAFileExceptionNamingTheFile) {
    // A process's own memory file is regular, and reading it where nothing is mapped fails.
    CStdioFile file;
    ASSERT_TRUE(file.Open("/proc/self/mem"));
    char byte = 0;
    try {
        file.Read(&byte, 1);
        FAIL() << "no exception";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::genericException);
        EXPECT_EQ(error.m_lOsError, EIO);
        EXPECT_EQ(error.m_strFileName, "/proc/self/mem");
        EXPECT_NE(std::string(error.what()).find("/proc/self/mem"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Input/output error"), std::string::npos);
    }
}

TEST(StdioFileTest, AFileCutShortOrDeletedWhileReadStopsCleanly) {
    // The text is longer than several fills of the 64 KiB buffer, so much of it is still unread
    // when the file changes.
    const std::string bytes(200000, 'a');
    {
        const TempFile temp(bytes);
        CStdioFile file;
        ASSERT_TRUE(file.Open(temp.Path()));
        char buffer[10];
        ASSERT_EQ(file.Read(buffer, sizeof buffer), 10u);
        std::filesystem::resize_file(temp.Path(), 1000);
        // What was buffered before the cut may still be delivered, so the test sets only an upper
        // bound: fewer than the 199990 bytes that were left.
        const std::size_t rest = ReadAll(file).size();
        EXPECT_LT(rest, bytes.size() - 10) << "the text ends where the file now ends";
    }
    {
        const TempFile temp(bytes);
        CStdioFile file;
        ASSERT_TRUE(file.Open(temp.Path()));
        std::filesystem::remove(temp.Path());
        // Removing the name leaves the data in place for as long as a descriptor is open, so the
        // text arrives whole.
        EXPECT_EQ(ReadAll(file), bytes);
    }
}

TEST(StdioFileTest, ReadingAfterCloseGivesNothing) {
    const TempFile temp("words");
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    file.Close();
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 0u);
}

// Puts a descriptor in place of standard input for the life of the object.
class StandardInputFrom {
public:
    // Takes over fd and closes it once it is duplicated, so the caller must not use or close it
    // afterwards. The old standard input is saved first, in the initializer, before dup2 replaces
    // it.
    explicit StandardInputFrom(int fd) : m_saved(::dup(STDIN_FILENO)) {
        ::dup2(fd, STDIN_FILENO);
        ::close(fd);
    }
    ~StandardInputFrom() {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    int m_saved;
};

TEST(StdioFileTest, ReadsStandardInputFromAPipeAndLeavesItOpen) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Non-blocking, as a shell or a parent may leave it: reads still wait for the writer.
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // From here on standard input is the only descriptor for the pipe's reading end.
    const StandardInputFrom input(pipeFds[0]);
    std::thread writer([fd = pipeFds[1]] {
        // The pause lets the reader arrive at an empty pipe, where a non-blocking read would fail
        // instead of waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string bytes = "late\r\nwords\x1a gone";
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    });
    CStdioFile file;
    ASSERT_TRUE(file.OpenStandardInput());
    EXPECT_EQ(ReadAll(file), "late\nwords");
    // The thread must be joined before its object is destroyed, or the program terminates.
    writer.join();
    file.Close();
    // F_GETFD fails on a closed descriptor, so this shows that Close left the process's own input
    // alone.
    EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFD), -1) << "standard input is still open";
}

TEST(StdioFileTest, StandardInputThatIsADirectoryOrClosedDoesNotOpen) {
    CStdioFile file;
    {
        // A directory can itself be opened read-only, so it is OpenStandardInput that has to
        // refuse it.
        const StandardInputFrom input(
            ::open(std::filesystem::temp_directory_path().c_str(), O_RDONLY));
        EXPECT_FALSE(file.OpenStandardInput());
    }
    // The helper class always puts some descriptor in place, so the closed case saves and restores
    // standard input by hand.
    const int saved = ::dup(STDIN_FILENO);
    ::close(STDIN_FILENO);
    EXPECT_FALSE(file.OpenStandardInput());
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
}

}  // namespace
