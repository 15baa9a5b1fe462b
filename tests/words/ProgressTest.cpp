// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/StdioFile.h"
#include "support/TempFile.h"
#include "words/CountingStream.h"
#include "words/ProgressLine.h"

namespace {

TEST(ProgressLineTest, RewritesOneLineAndErasesIt) {
    std::ostringstream terminal;
    {
        CProgressLine progress(terminal, "x.txt", 100'000'000);
        progress.Show(12'345'678);
        EXPECT_EQ(terminal.str(), "\rReading x.txt: 12.3 of 100.0 MB (12%)");
        progress.Show(100'000'000);
        EXPECT_EQ(terminal.str().substr(terminal.str().rfind('\r')),
                  "\rReading x.txt: 100.0 of 100.0 MB (100%)");
    }
    EXPECT_TRUE(terminal.str().ends_with("(100%)\r\033[K"));
}

TEST(ProgressLineTest, ALineNeverShownIsNotErased) {
    std::ostringstream terminal;
    { CProgressLine progress(terminal, "x.txt", 5'000'000); }
    EXPECT_EQ(terminal.str(), "");
}

TEST(CountingStreamTest, HandsOnEveryByteAndReportsNowAndThen) {
    const std::string bytes(CCountingStream::REPORT_EVERY * 2 + 10, 'a');
    const TempFile temp(bytes);
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    std::ostringstream terminal;
    CProgressLine progress(terminal, "t", bytes.size());
    CCountingStream stream(file, &progress);
    std::string read;
    char byte = 0;
    while (stream.Read(&byte, 1) == 1) {
        read.push_back(byte);
    }
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(stream.Bytes(), bytes.size());
    EXPECT_EQ(terminal.str(), "\rReading t: 0.3 of 0.5 MB (49%)\rReading t: 0.5 of 0.5 MB (99%)");
}

}  // namespace
