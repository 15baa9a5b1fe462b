// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/UnicodeWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "platform/StdioFile.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"
#include "support/UnicodeReference.h"

namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;

// text in UTF-16, with a byte-order mark first, in the byte order asked for.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

class UnicodeWordsTest : public ModelTest {
protected:
    // Loads bytes from a file under Unicode letters and returns the words in text
    // order, as the table saw them.
    std::vector<std::string> Load(std::string_view bytes, EWordRule rule = EWordRule::Unicode) {
        const TempFile file(bytes);
        CStdioFile stream;
        EXPECT_TRUE(stream.Open(file.Path()));
        m_words.Clear();
        std::vector<std::string> words;
        ReadIntoTable(stream, rule, m_words, &m_window,
                      [&](const CWordEntry* entry) { words.push_back(entry->Text()); });
        return words;
    }

    CFakeWindow m_window;
    CWordTable m_words;
};

TEST_F(UnicodeWordsTest, CutsLettersOfEveryScriptIntoLowerCaseWordsInNfc) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        // French elisions keep their apostrophe, curly or straight.
        {"L’été où l'Été finit", {"l'été", "où", "l'été", "finit"}},
        {"Straße, STRASSE und ÄPFEL über Öl", {"straße", "strasse", "und", "äpfel", "über", "öl"}},
        {"ПРИВЕТ, Мир! Ёлка", {"привет", "мир", "ёлка"}},
        // The full mapping gives the final sigma at a word's end.
        {"ΟΔΟΣ Σοφία", {"οδος", "σοφία"}},
        // Decomposed accents come out precomposed.
        {"cafe\u0301 CAFE\u0301 café", {"café", "café", "café"}},
        {"Don’t don't DONʼT", {"don't", "don't", "don't"}},
        {"我们喜欢读书。", {"我们", "喜欢", "读书"}},
        {"私は日本語を話します。", {"私", "は", "日本語", "を", "話", "し", "ます"}},
        // Numbers, punctuation, symbols and spaces are no words.
        {"42 3.14 — … « » € + 7th", {"7th"}},
        {"", {}},
        {"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
        // A UTF-8 byte-order mark is skipped; invalid bytes read as U+FFFD, which
        // separates words.
        {"\xEF\xBB\xBFHello", {"hello"}},
        {"caf\xE9s ok\xC3", {"caf", "s", "ok"}},
        {"\xFF\xFF\xFFword", {"word"}},
        {"ab\x1A"
         "cd",
         {"ab"}},
        {"a\0b"s, {"a", "b"}},
        {Utf16(u"Hello Wörld ПРИВЕТ", false), {"hello", "wörld", "привет"}},
        {Utf16(u"Hello Wörld ПРИВЕТ", true), {"hello", "wörld", "привет"}},
        {Utf16(u"ab\u001A cd", false), {"ab"}},
        // An unpaired surrogate and an odd last byte read as U+FFFD.
        {Utf16(u"ab\xD800"
               u"cd",
               true) +
             "\x41",
         {"ab", "cd"}},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(Load(text), words) << testing::PrintToString(text);
    }
}

TEST_F(UnicodeWordsTest, SpellingsOfOneWordShareOneEntry) {
    EXPECT_THAT(Load("Éte\u0301 e\u0301te\u0301 l’X l'x"), ElementsAre("été", "été", "l'x", "l'x"));
    ASSERT_EQ(m_words.Entries().size(), 2u);
    EXPECT_EQ(m_words.Entries()[0]->Count(), 2);
    EXPECT_EQ(m_words.Total(), 4);
}

TEST_F(UnicodeWordsTest, TheByteRuleStaysTheDefault) {
    EXPECT_THAT(Load("caf\xC3\xA9 don’t", EWordRule::Bytes), ElementsAre("caf", "don", "t"));
}

TEST(UnicodeWordReaderTest, ReadingInSmallBlocksCutsAsReadingWhole) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text +=
            "Der Fluß l’été   日本語を話します。\r\n"
            "don't\u00a0Cafe\u0301 \u0301x ПРИВЕТ,мир 3.14 e.g. a_b 🇫🇷🇩🇪 \t";
    }
    const std::vector<std::string> whole = ReadAll(text);
    ASSERT_GT(whole.size(), 400u);
    for (const std::size_t block : {1, 2, 3, 5, 7, 64}) {
        EXPECT_EQ(ReadAll(text, block), whole) << "blocks of " << block;
        EXPECT_EQ(ReadAll(Utf16(u"Ab cd\u00e9 ef", true), block), ReadAll("Ab cd\u00e9 ef"));
    }
}

TEST(UnicodeWordReaderTest, CutsAsOneBreakIteratorOverTheWholeText) {
    // Plain English beside everything that joins or splits otherwise.
    const std::string text =
        "The cat, the hat. (Word) \"quoted\" a-b a.b a:b a'b x_y _z w12 7th 3.14 1,000 e.g. "
        "U.S.A. f@ollowed me@example.org #tag a&b $5 {x}|y~z don't, 'tis\ttab\vvt\fff "
        "end.\r\nCafe\u0301 a\u0301b \u0301x \u00a0nbsp "
        "ภาษาไทยง่ายนิดเดียว 日本語のテキスト 한국어 텍스트 "
        "\U0001F44D\U0001F3FD \U0001F468\u200d\U0001F469 \U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA "
        "x\u200dy "
        "שָׁלוֹם \"ab\"cd مرحبا بالعالم Ǆemal ΟΔΟΣ\x1A after";
    EXPECT_EQ(ReadAll(text), ReferenceUnicodeWords(text));
    EXPECT_EQ(ReadAll(text, 3), ReferenceUnicodeWords(text));
}

TEST(UnicodeWordReaderTest, AReadErrorPassesThrough) {
    int calls = 0;
    CUnicodeWordReader reader(
        [&](char* buffer, std::size_t) -> std::size_t {
            if (++calls > 1) {
                throw std::runtime_error("read error");
            }
            std::memcpy(buffer, "one two ", 8);
            return 8;
        },
        8);
    std::string word;
    EXPECT_TRUE(reader.Next(word));
    EXPECT_THROW(while (reader.Next(word)){}, std::runtime_error);
}

TEST(UnicodeWordTest, GivenWordsAreMadeAsTheTextsWordsAre) {
    EXPECT_EQ(UnicodeWordFromUtf8("DON’T"), "don't");
    EXPECT_EQ(UnicodeWordFromUtf8("CAFE\u0301"), "café");
    EXPECT_EQ(UnicodeWordFromUtf8("İSTANBUL"), "i\u0307stanbul");
    EXPECT_EQ(UnicodeWord(u"ÀB\u02BCC"), "àb'c");
}

TEST(UnicodeWordTest, FileHasUnicodeWordsLooksForTheFirstWord) {
    EXPECT_TRUE(FileHasUnicodeWords(TempFile("— 123 привет").Path()));
    EXPECT_FALSE(FileHasUnicodeWords(TempFile("— 123 « » …").Path()));
    EXPECT_FALSE(FileHasUnicodeWords("/nonexistent/text.txt"));
}

}  // namespace
