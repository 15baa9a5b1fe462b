// SPDX-License-Identifier: GPL-3.0-or-later
// Project Gutenberg's marks: which lines are marks, and a stream read between them in
// blocks of any size.
#include "loader/GutenbergText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "loader/GutenbergMarks.h"
#include "support/TextPieces.h"

namespace {

TEST(GutenbergMarksTest, EachSpellingOfTheMarksIsAWholeLineInAnyCase) {
    using enum EGutenbergMark;
    const struct {
        std::string_view line;
        EGutenbergMark mark;
    } cases[] = {
        {"*** START OF THE PROJECT GUTENBERG EBOOK PRIDE AND PREJUDICE ***", Start},
        {"*** START OF THIS PROJECT GUTENBERG EBOOK ALICE'S ADVENTURES ***", Start},
        {"***START OF THE PROJECT GUTENBERG EBOOK EMMA***", Start},
        {"*** Start of the Project Gutenberg E-Book Emma ***", Start},
        {"*** START OF THE PROJECT GUTENBERG EBook, Emma ***", Start},
        {"*** START OF THIS PROJECT GUTENBERG ETEXT EMMA ***", Start},
        {"*** START OF THE PROJECT GUTENBERG EBOOK ***", Start},
        {"   *** START  OF THE PROJECT GUTENBERG EBOOK EMMA ***  \r\n", Start},
        {"\xEF\xBB\xBF*** START OF THE PROJECT GUTENBERG EBOOK EMMA ***", Start},
        {"*END*THE SMALL PRINT! FOR PUBLIC DOMAIN ETEXTS*Ver.04.29.93*END*", Start},
        {"*END THE SMALL PRINT! FOR PUBLIC DOMAIN EBOOKS*Ver.02/11/02*END*", Start},
        {"*end*the small print! for public domain etexts*ver.07/27/01*end*\r", Start},
        {"*** END OF THE PROJECT GUTENBERG EBOOK PRIDE AND PREJUDICE ***", End},
        {"*** END OF THIS PROJECT GUTENBERG EBOOK EMMA ***\r\n", End},
        {"***END OF THE PROJECT GUTENBERG E-BOOK EMMA***", End},
        {"End of the Project Gutenberg EBook of Emma, by Jane Austen", End},
        {"End of the Project Gutenberg E-Book of Emma", End},
        {"End of Project Gutenberg's Emma, by Jane Austen", End},
        {"end of project gutenberg etext of emma\n", End},
        // A mark within other words, or cut short, is none.
        {"She said *** START OF THE PROJECT GUTENBERG EBOOK EMMA *** to him", None},
        {"*** START OF THE PROJECT GUTENBERG EBOOK EMMA *** and more", None},
        {"*** START OF THE PROJECT GUTENBERG EBOOK EMMA", None},
        {"START OF THE PROJECT GUTENBERG EBOOK EMMA", None},
        {"*** START OF THE PROJECT EBOOK EMMA ***", None},
        {"*** THE PROJECT GUTENBERG EBOOK EMMA ***", None},
        {"The End of the Project Gutenberg EBook of Emma", None},
        {"End of the Project Gutenberg's Emma", None},
        {"End of the chapter", None},
        {"*END*THE SMALL PRINT! FOR PUBLIC DOMAIN ETEXTS*Ver.04.29.93", None},
        {"*** END ***", None},
        {"", None},
        {"\r\n", None},
    };
    for (const auto& [line, mark] : cases) {
        EXPECT_EQ(GutenbergMark(line), mark) << line;
    }
}

// text read through a Gutenberg stream of block bytes at a time, asked for `ask` bytes a
// call; cut tells whether it was cut.
std::string ReadThrough(std::string_view text, std::size_t block, std::size_t ask, bool binary,
                        bool& cut, bool whole = false) {
    CTextPieces pieces(text, block);
    CGutenbergText stream(pieces, whole, block);
    std::string read;
    std::string buffer(ask, '\0');
    for (std::size_t got; (got = binary ? stream.ReadBinary(buffer.data(), ask)
                                        : stream.Read(buffer.data(), ask)) > 0;) {
        read.append(buffer, 0, got);
    }
    cut = stream.Cut();
    return read;
}

constexpr std::string_view kStart = "*** START OF THE PROJECT GUTENBERG EBOOK EMMA ***";
constexpr std::string_view kEnd = "*** END OF THE PROJECT GUTENBERG EBOOK EMMA ***";

TEST(GutenbergTextTest, ATextIsReadBetweenItsMarksInBlocksOfAnySize) {
    const std::string header = "The Project Gutenberg eBook of Emma\nRelease date\n\n";
    const std::string body = "Emma Woodhouse, handsome,\nclever, and rich.\n\n";
    const std::string licence = "\nSection 1.\nGeneral Terms of Use\n";
    const std::string oldStart = "*END*THE SMALL PRINT! FOR PUBLIC DOMAIN ETEXTS*Ver.04.29.93*END*";
    const std::string crlfBody = "Emma Woodhouse,\r\nhandsome.\r\n";
    const std::string longLine(3 * GUTENBERG_MARK_MOST, 'x');
    const struct {
        std::string text;
        std::string read;
        bool cut;
    } cases[] = {
        {header + std::string(kStart) + '\n' + body + std::string(kEnd) + '\n' + licence, body,
         true},
        // CR LF as the raw bytes have it.
        {"Header\r\n" + std::string(kStart) + "\r\n" + crlfBody + std::string(kEnd) + "\r\n" +
             licence,
         crlfBody, true},
        {header + oldStart + '\n' + body + "  End of the Project Gutenberg Etext of Emma\n" +
             licence,
         body, true},
        // Without an end mark the text runs to its end; a start mark alone ends it.
        {header + std::string(kStart) + '\n' + body, body, true},
        {header + std::string(kStart), "", true},
        // The end mark as the last line, without its line end.
        {std::string(kStart) + '\n' + body + std::string(kEnd), body, true},
        // The first end mark ends it.
        {std::string(kStart) + '\n' + body + "End of Project Gutenberg's Emma\n" +
             std::string(kEnd) + '\n' + licence,
         body, true},
        // A line too long to be a mark is handed on as it comes; the mark after it is seen.
        {std::string(kStart) + '\n' + longLine + '\n' + body + std::string(kEnd) + '\n',
         longLine + '\n' + body, true},
        // Without a start mark nothing is cut, not even after an end mark.
        {header + body, header + body, false},
        {header + body + std::string(kEnd) + '\n' + licence,
         header + body + std::string(kEnd) + '\n' + licence, false},
        {"", "", false},
        {"no line end", "no line end", false},
        // A mark within a line is none.
        {"See " + std::string(kStart) + '\n' + body, "See " + std::string(kStart) + '\n' + body,
         false},
        {std::string(kStart) + '\n' + body + "\"" + std::string(kEnd) + "\"\n" + licence,
         body + "\"" + std::string(kEnd) + "\"\n" + licence, true},
    };
    for (const auto& [text, read, cut] : cases) {
        for (const std::size_t block :
             {std::size_t{1}, std::size_t{7}, kStart.size() + 1, std::size_t{64 * 1024}}) {
            for (const bool binary : {false, true}) {
                SCOPED_TRACE(testing::Message() << "block " << block << ", binary " << binary
                                                << ": " << text.substr(0, 80));
                bool wasCut = false;
                EXPECT_EQ(ReadThrough(text, block, 4096, binary, wasCut), read);
                EXPECT_EQ(wasCut, cut);
                // Asked for fewer bytes than a block holds, the same.
                EXPECT_EQ(ReadThrough(text, block, 3, binary, wasCut), read);
                // Read whole, everything, as it is.
                EXPECT_EQ(ReadThrough(text, block, 4096, binary, wasCut, true), text);
                EXPECT_FALSE(wasCut);
            }
        }
    }
}

TEST(GutenbergTextTest, AStartMarkIsLookedForInTheTextsFirstMebibyteOnly) {
    const std::string body = "words\n" + std::string(kEnd) + "\nlicence\n";
    for (const std::size_t before :
         {GUTENBERG_START_WITHIN - 2 * kStart.size(), GUTENBERG_START_WITHIN + 1}) {
        const std::string text =
            std::string(before - 1, 'h') + '\n' + std::string(kStart) + '\n' + body;
        const bool within = before + kStart.size() < GUTENBERG_START_WITHIN;
        bool cut = false;
        EXPECT_EQ(ReadThrough(text, 64 * 1024, 64 * 1024, false, cut), within ? "words\n" : text);
        EXPECT_EQ(cut, within);
    }
}

}  // namespace
