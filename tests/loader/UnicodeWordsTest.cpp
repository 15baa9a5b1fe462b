// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/UnicodeWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "loader/TextEncoding.h"
#include "platform/StdioFile.h"
#include "support/Encoded.h"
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
                      [&](const CWordEntry* entry) { words.emplace_back(entry->Text()); });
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
        // A UTF-8 byte-order mark is skipped; in a text mostly of UTF-8, invalid bytes
        // read as U+FFFD, which separates words; a text mostly of other bytes is
        // Windows-1252.
        {"\xEF\xBB\xBFHello", {"hello"}},
        {"caf\xC3\xA9 caf\xE9s ok", {"café", "caf", "s", "ok"}},
        {"caf\xE9s ok\xC3", {"cafés", "okã"}},
        {"\xFF\xFF\xFFword", {"ÿÿÿword"}},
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

// "l'été dernier j'ai vu l'océan pour la première fois" in ISO-8859-1, as a user met it.
const std::string kLatin1French =
    "l'\xE9t\xE9 dernier j'ai vu l'oc\xE9\x61n pour la premi\xE8re fois. \x80 \x81 fin";

TEST(UnicodeWordReaderTest, ATextMostlyNotUtf8IsReadAsWindows1252) {
    EXPECT_THAT(ReadAll(kLatin1French), ElementsAre("l'été", "dernier", "j'ai", "vu", "l'océan",
                                                    "pour", "la", "première", "fois", "fin"));
    for (const std::size_t block : {1, 5, 64}) {
        EXPECT_EQ(ReadAll(kLatin1French, block), ReadAll(kLatin1French)) << "blocks of " << block;
    }
    struct Case {
        std::string text;
        std::string_view encoding;
    };
    const Case cases[] = {
        {kLatin1French, "Windows-1252"},
        {"caf\xC3\xA9 na\xC3\xAFve \xE9t\xE9", ""},  // two runs of four: not more than half
        {"caf\xC3\xA9 \xE9t\xE9", "Windows-1252"},   // two of three
        {"\xE9t\xE9 caf\xC3\xA9 \xE0", "Windows-1252"},
        {"plain ASCII", ""},
        {"\xEF\xBB\xBF\xE9t\xE9", ""},  // a byte-order mark says UTF-8
        {"\xFF\xFE\xE9\x00", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeadEncoding(c.text, true), c.encoding) << c.text;
        EXPECT_EQ(FileHeadEncoding(TempFile(c.text).Path()), c.encoding) << c.text;
    }
    // A few bad sequences among good ones are the UTF-8 text's own faults.
    EXPECT_THAT(ReadAll("caf\xC3\xA9 na\xC3\xAFve \xE9t\xE9"), ElementsAre("café", "naïve", "t"));
    // A run the head's end cuts short is not judged before the rest has come.
    EXPECT_EQ(HeadEncoding("caf\xC3", false), "");
    EXPECT_EQ(FileHeadEncoding("/nonexistent/text.txt"), "");
    EXPECT_EQ(NotUtf8Notice("Shift_JIS"), "Read as Shift_JIS: the text is not UTF-8.");
}

// A text in a legacy encoding, with no byte-order mark, is read in the encoding that
// ICU's detection tells, for every encoding it tells apart from the others. Each text
// is a few thousand words, made from its UTF-8 original.
TEST(UnicodeWordReaderTest, ALegacyEncodingIsToldFromTheText) {
    const std::string russian =
        "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный. Пора, красавица, "
        "проснись: открой сомкнуты негой взоры навстречу северной Авроры, звездою севера "
        "явись! Вечор, ты помнишь, вьюга злилась, на мутном небе мгла носилась. ";
    const std::string japanese =
        "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめ"
        "した所でニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを"
        "見た。";
    const struct {
        std::string_view encoding;
        std::string original;
    } texts[] = {
        {"Windows-1251", russian},
        {"KOI8-R", russian},
        {"ISO-8859-5", russian},
        {"Shift_JIS", japanese},
        {"EUC-JP", japanese},
        {"GB18030",
         "道可道，非常道。名可名，非常名。无名天地之始；有名万物之母。故常无欲，"
         "以观其妙；常有欲，以观其徼。此两者，同出而异名，同谓之玄。"},
        {"Big5",
         "道可道，非常道。名可名，非常名。無名天地之始；有名萬物之母。故常無欲，"
         "以觀其妙；常有欲，以觀其徼。此兩者，同出而異名，同謂之玄。"},
        {"EUC-KR",
         "동해물과 백두산이 마르고 닳도록 하느님이 보우하사 우리나라 만세. 무궁화 "
         "삼천리 화려강산 대한사람 대한으로 길이 보전하세. "},
        {"ISO-8859-7",
         "Σε γνωρίζω από την κόψη του σπαθιού την τρομερή, σε γνωρίζω από την "
         "όψη που με βια μετράει τη γη. Απ' τα κόκαλα βγαλμένη των Ελλήνων τα ιερά. "},
        {"ISO-8859-8",
         "בראשית ברא אלהים את השמים ואת הארץ. והארץ היתה תהו ובהו וחשך על פני "
         "תהום ורוח אלהים מרחפת על פני המים. ויאמר אלהים יהי אור ויהי אור. "},
        {"ISO-8859-6",
         "في البدء كانت الكلمة، والكلمة كانت عند الله، وكان الكلمة الله. هذا كان "
         "في البدء عند الله. كل شيء به كان، وبغيره لم يكن شيء مما كان. "},
        {"ISO-8859-2",
         "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten "
         "tylko się dowie, kto cię stracił. Dziś piękność twą w całej ozdobie. "},
        {"Windows-1252",
         "À la claire fontaine m'en allant promener, j'ai trouvé l'eau si "
         "belle que je m'y suis baigné. Sous les feuilles d'un chêne. "},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.encoding);
        std::string original;
        while (original.size() < 20'000) {
            original += text.original;
        }
        const std::string bytes = Encoded(original, std::string(text.encoding));
        EXPECT_EQ(HeadEncoding(std::string_view(bytes).substr(0, ENCODING_HEAD_BYTES), false),
                  text.encoding);
        EXPECT_EQ(ReadAll(bytes), ReadAll(original));
    }
}

TEST(TextEncodingTest, TheByteRuleSaysWhyItMisreadsATextThatUnicodeLettersRead) {
    struct Case {
        std::string text;
        std::string misread;
    };
    const std::string fifth = "More than a fifth of the text's letters lie beyond A to Z";
    const Case cases[] = {
        {Utf16(u"Hello", false), "The text is UTF-16"},
        {Utf16(u"Hello", true), "The text is UTF-16"},
        {"\xEF\xBB\xBFHello", "The text is UTF-8, as its byte-order mark says"},
        {"ELF\x01\x00\x00 binary"s, ""},  // no text: no rule reads it
        {"Привет, мир", fifth},
        {"\xE9t\xE9 \xE0 la plage", fifth},  // Windows-1252: 3 of 11
        // A letter beyond A to Z cuts its word, however few there are.
        {"caf\xC3\xA9 au lait, s'il vous pla\xC3\xAEt",
         "Words such as \u201Ccaf\xC3\xA9\u201D are cut at their letters beyond A to Z"},
        {"Die F\xC3\xA4hrfrau kam",
         "Words such as \u201CF\xC3\xA4hrfrau\u201D are cut at their "
         "letters beyond A to Z"},
        {"abcd\xC3\xA9",
         "Words such as \u201Cabcd\xC3\xA9\u201D are cut at their letters "
         "beyond A to Z"},
        {"abc\xC3\xA9", fifth},
        {"plain words 123", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteRuleMisreads(c.text, true), c.misread) << c.text;
        EXPECT_EQ(FileByteRuleMisreads(TempFile(c.text).Path()), c.misread) << c.text;
    }
    EXPECT_EQ(FileByteRuleMisreads("/nonexistent/text.txt"), "");
}

TEST(TextEncodingTest, AHeadWithNulBytesAndNoUtf16MarkIsNoText) {
    EXPECT_TRUE(IsNotAText("ELF\x02\x01\x01\x00\x00 binary"s));
    EXPECT_TRUE(FileIsNotAText(TempFile("\x7F"
                                        "ELF\x00"s)
                                   .Path()));
    EXPECT_FALSE(IsNotAText(Utf16(u"Hello", false)));
    EXPECT_FALSE(IsNotAText(Utf16(u"Hello", true)));
    EXPECT_FALSE(IsNotAText("plain text"));
    EXPECT_FALSE(FileIsNotAText("/nonexistent/text.txt"));
    EXPECT_FALSE(FileHasUnicodeWords(TempFile("\x00привет"s).Path())) << "no advice for it";
}

TEST(UnicodeWordReaderTest, ATextInANamedEncodingReadsAsItsUtf8Original) {
    const std::map<std::string_view, std::string> originals = {
        {"UTF-8", "Grüße, мир — שלום 我们"},
        {"UTF-16LE", "Grüße, мир — שלום 我们"},
        {"UTF-16BE", "Grüße, мир — שלום 我们"},
        {"Windows-1252", "L’été dernier, l’œuvre « Ÿves »"},
        {"ISO-8859-1", "L'été à la forêt, Ærø"},
        {"ISO-8859-2", "Łódź, żółć i gęś"},
        {"ISO-8859-3", "Ħaġar Qim, ċirku u żiemel"},
        {"ISO-8859-4", "Ķēniņš un Ģirts, ąžuolas"},
        {"ISO-8859-5", "Привет, мир: ёлка"},
        {"ISO-8859-6", "مرحبا بالعالم"},
        {"ISO-8859-7", "Καλημέρα κόσμε, ΟΔΟΣ"},
        {"ISO-8859-8", "שלום עולם"},
        {"ISO-8859-9", "Günaydın dünya, şişli ağaç"},
        {"ISO-8859-10", "Ŋuolla đuoŧŧa, þú"},
        {"ISO-8859-11", "สวัสดีชาวโลก"},
        {"ISO-8859-13", "Ąžuolas ir ėglė, ļoti"},
        {"ISO-8859-14", "Ŵyŷ a ċeart ḃeag"},
        {"ISO-8859-15", "Œuvre, Šárka ir Žofie"},
        {"KOI8-R", "Привет, мир: ёлка"},
        {"Windows-1251", "Привет, мир: ёлка"},
        {"Shift_JIS", "私は日本語を話します"},
        {"EUC-JP", "私は日本語を話します"},
        {"GB18030", "我们喜欢读书"},
        {"Big5", "我們喜歡讀書"},
        {"EUC-KR", "안녕하세요 세계"},
    };
    for (const std::string_view name : KNOWN_ENCODINGS) {
        SCOPED_TRACE(name);
        const auto original = originals.find(name);
        ASSERT_NE(original, originals.end()) << "every known encoding is tried";
        const std::vector<std::string> words = ReadAll(original->second);
        ASSERT_GE(words.size(), 2u);
        const std::string bytes = Encoded(original->second, std::string(name));
        EXPECT_EQ(ReadAll(bytes, UNICODE_BLOCK_BYTES, std::string(name)), words);
        EXPECT_EQ(ReadAll(bytes, 3, std::string(name)), words) << "in blocks of 3";
    }
}

TEST(UnicodeWordReaderTest, ANamedEncodingSkipsItsOwnByteOrderMarkAndReadsBadBytesAsU_FFFD) {
    EXPECT_THAT(ReadAll(Utf16(u"Ab cd", false), 64, "UTF-16LE"), ElementsAre("ab", "cd"));
    EXPECT_THAT(ReadAll("\xEF\xBB\xBF"
                        "Ab cd",
                        64, "UTF-8"),
                ElementsAre("ab", "cd"));
    // A byte Shift_JIS has no character for, which ICU would make U+001A, the end of a
    // text; and Shift_JIS's own end of text, 0x1A, which ICU makes U+001C, and its DEL,
    // which ICU makes U+001A.
    EXPECT_THAT(ReadAll("ab\x80"
                        "cd\x7F"
                        "ef \x1A gh",
                        64, "Shift_JIS"),
                ElementsAre("ab", "cd", "ef"));
    EXPECT_THAT(ReadAll("ab\xA5"
                        "cd",
                        64, "ISO-8859-3"),
                ElementsAre("ab", "cd"));
}

TEST(TextEncodingTest, AnEncodingIsKnownByItsNameInAnySpelling) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"UTF-8", "UTF-8"},
        {"utf8", "UTF-8"},
        {"shift-jis", "Shift_JIS"},
        {"windows1252", "Windows-1252"},
        {"ISO_8859-15", "ISO-8859-15"},
        {"koi8r", "KOI8-R"},
        {"latin1", ""},
        {"ISO-8859-12", ""},
        {"", ""},
        {"UTF-32", ""},
    };
    for (const auto& [name, known] : cases) {
        EXPECT_EQ(KnownEncoding(name), known) << name;
    }
    // Numbered series shortened, the gap where ISO-8859-12 would be kept.
    EXPECT_EQ(KnownEncodingList(),
              "UTF-8, UTF-16LE, UTF-16BE, Windows-1252, ISO-8859-1 to -11, ISO-8859-13 to -15, "
              "KOI8-R, Windows-1251, Shift_JIS, EUC-JP, GB18030, Big5 or EUC-KR");
}

// The head that decides the decoding is read first; the words read before an error
// after it come out before the error.
TEST(UnicodeWordReaderTest, AReadErrorPassesThrough) {
    std::size_t read = 0;
    const auto reading = [&](std::size_t failFrom) {
        read = 0;
        return [&read, failFrom](char* buffer, std::size_t) -> std::size_t {
            if (read >= failFrom) {
                throw std::runtime_error("read error");
            }
            std::memcpy(buffer, "one two ", 8);
            read += 8;
            return 8;
        };
    };
    CUnicodeWordReader reader(reading(ENCODING_HEAD_BYTES), 8);
    std::string word;
    EXPECT_TRUE(reader.Next(word));
    EXPECT_EQ(word, "one");
    EXPECT_THROW(while (reader.Next(word)){}, std::runtime_error);
    CUnicodeWordReader inHead(reading(16), 8);
    EXPECT_THROW(inHead.Next(word), std::runtime_error);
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
