// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/CountingStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/StdioFile.h"
#include "support/TempFile.h"

namespace {

TEST(CountingStreamTest, HandsOnEveryByteAndReportsNowAndThen) {
    // Ten bytes past the second mark leave a last stretch too short for a report, so the list
    // below must hold two entries and no third one for the end of the file.
    const std::string bytes(CCountingStream::REPORT_EVERY * 2 + 10, 'a');
    const TempFile temp(bytes);
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    std::vector<std::uint64_t> reported;
    CCountingStream stream(file,
                           {[&reported](std::uint64_t done) { reported.push_back(done); }, {}});
    std::string read;
    char byte = 0;
    // One byte a call lets the count land on each mark exactly; the loop ends at the first call
    // that hands back nothing.
    while (stream.Read(&byte, 1) == 1) {
        read.push_back(byte);
    }
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(stream.Bytes(), bytes.size());
    EXPECT_THAT(reported, ::testing::ElementsAre(CCountingStream::REPORT_EVERY,
                                                 2 * CCountingStream::REPORT_EVERY));
}

TEST(CountingStreamTest, ReadsAtMostSixtyFourKibibytesACallAndStopsAtTheNextOnceAsked) {
    const TempFile temp(std::string(300 * 1024, 'b'));
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path()));
    std::stop_source stop;
    CCountingStream stream(file, {{}, stop.get_token()});
    // The buffer is larger than the 300 KiB file, and two reads of 64 KiB still leave 172 KiB, so
    // the short counts come from the stream's limit and not from the file's end.
    std::vector<char> buffer(1 << 20);
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), CCountingStream::STOP_EVERY);
    EXPECT_EQ(stream.ReadBinary(buffer.data(), buffer.size()), CCountingStream::STOP_EVERY);
    stop.request_stop();
    EXPECT_THROW(stream.Read(buffer.data(), 1), CReadCancelled);
    EXPECT_THROW(stream.ReadBinary(buffer.data(), 1), CReadCancelled);
    // The two refused calls add nothing to the count.
    EXPECT_EQ(stream.Bytes(), 2 * CCountingStream::STOP_EVERY);
}

}  // namespace
