// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "words/ProgressLine.h"

namespace {

// Shows that the progress line is rewritten in place after a carriage return and erased by the
// destructor, for which the inner block ends early.
TEST(ProgressLineTest, RewritesOneLineAndErasesIt) {
    std::ostringstream terminal;
    {
        CProgressLine progress(terminal, "x.txt", 100'000'000);
        progress.Show(12'345'678);
        EXPECT_EQ(terminal.str(), "\rReading x.txt: 12.3 of 100.0 MB (12%)");
        progress.Show(100'000'000);
        // Earlier output stays in the stream, so the comparison starts at the last carriage
        // return.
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

}  // namespace
