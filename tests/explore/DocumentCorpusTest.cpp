// SPDX-License-Identifier: GPL-3.0-or-later
// A corpus reads a document as the text it holds: the same words as that text written
// plainly, under either rule, read or added; a document it cannot read fails the
// building with the reason, and the notices about a text's bytes leave documents be.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "explore/Corpus.h"
#include "loader/TextEncoding.h"
#include "support/Books.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"

namespace {

std::vector<std::string> WordsOfText(const CCorpus& corpus, std::size_t text) {
    std::vector<std::string> words;
    for (const std::uint32_t entry : corpus.Sequences()[text]) {
        words.emplace_back(corpus.Words().Entries()[entry]->Text());
    }
    return words;
}

// Paragraphs of words that recur, some beyond A to Z.
std::vector<std::string> Story() {
    std::vector<std::string> paragraphs;
    const char* const words[] = {"the",   "ferry", "caf\u00e9",  "crossed", "dawn",
                                 "don't", "lamp",  "na\u00efve", "e-mail",  "river"};
    for (int p = 0; p < 40; ++p) {
        std::string paragraph;
        for (int w = 0; w < 25; ++w) {
            paragraph += std::string(words[(p * 7 + w * w) % 10]) + (w % 6 == 5 ? ", " : " ");
        }
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

std::string Plain(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        text += paragraph + "\n";
    }
    return text;
}

CReadOptions Under(EWordRule rule, std::string encoding = {}) {
    CReadOptions options;
    options.rule = rule;
    options.encoding = std::move(encoding);
    return options;
}

class DocumentCorpusTest : public ModelTest {
protected:
    const std::vector<std::string> m_story = Story();
    const TempFile m_plain{Plain(m_story)};
    const TempFile m_epub{
        Epub("Story", {Paragraphs({m_story.begin(), m_story.begin() + 15}, "<p>", "</p>"),
                       Paragraphs({m_story.begin() + 15, m_story.end()}, "<p>", "</p>")})};
    const TempFile m_docx{Docx("Story", m_story)};
};

TEST_F(DocumentCorpusTest, ADocumentReadsAsItsTextWrittenPlainlyUnderEitherRule) {
    for (const EWordRule rule : {EWordRule::Bytes, EWordRule::Unicode}) {
        const CBuiltCorpus plain = CCorpus::Read(m_plain.Path(), Under(rule));
        ASSERT_NE(plain.corpus, nullptr) << plain.failure;
        for (const TempFile* document : {&m_epub, &m_docx}) {
            // An encoding chosen for a text does not apply: a document's text is UTF-8.
            const CBuiltCorpus read = CCorpus::Read(
                document->Path(), Under(rule, rule == EWordRule::Unicode ? "KOI8-R" : ""));
            ASSERT_NE(read.corpus, nullptr) << read.failure;
            EXPECT_EQ(WordsOfText(*read.corpus, 0), WordsOfText(*plain.corpus, 0));
            EXPECT_EQ(read.corpus->Words().Entries().size(),
                      plain.corpus->Words().Entries().size());
        }
    }
    // Added to a plain text, a document is a text of its own.
    const CBuiltCorpus first = CCorpus::Read(m_plain.Path(), Under(EWordRule::Bytes));
    ASSERT_NE(first.corpus, nullptr);
    const CBuiltCorpus both = CCorpus::AddText(first.corpus->Copy(), m_epub.Path(), 1);
    ASSERT_NE(both.corpus, nullptr) << both.failure;
    EXPECT_EQ(WordsOfText(*both.corpus, 1), WordsOfText(*first.corpus, 0));
}

TEST_F(DocumentCorpusTest, ADocumentThatCannotBeReadFailsWithItsReasonAndAStopCancels) {
    const TempFile truncated(Epub("Story", {Paragraphs(m_story, "<p>", "</p>")}).substr(0, 900));
    const CBuiltCorpus read = CCorpus::Read(truncated.Path(), Under(EWordRule::Bytes));
    EXPECT_EQ(read.corpus, nullptr);
    EXPECT_NE(read.failure.find("damaged or truncated archive"), std::string::npos) << read.failure;
    EXPECT_FALSE(read.cancelled);

    const CBuiltCorpus first = CCorpus::Read(m_plain.Path(), Under(EWordRule::Bytes));
    ASSERT_NE(first.corpus, nullptr);
    const CBuiltCorpus added = CCorpus::AddText(first.corpus->Copy(), truncated.Path(), 1);
    EXPECT_EQ(added.corpus, nullptr);
    EXPECT_NE(added.failure.find("damaged or truncated archive"), std::string::npos);
    // What was shown stays as it was.
    EXPECT_EQ(first.corpus->Paths().size(), 1u);

    std::stop_source stop;
    stop.request_stop();
    const CBuiltCorpus stopped =
        CCorpus::Read(m_epub.Path(), Under(EWordRule::Unicode), {{}, stop.get_token()});
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.corpus, nullptr);
}

TEST_F(DocumentCorpusTest, TheNoticesOnATextsBytesAreNotGivenForADocument) {
    EXPECT_FALSE(FileIsNotAText(m_epub.Path()));
    EXPECT_EQ(FileHeadEncoding(m_epub.Path()), "");
    EXPECT_EQ(FileByteRuleMisreads(m_epub.Path()), "");
    const TempFile latin(
        "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"></head>"
        "<body><p>caf\xe9 na\xefve \xe9t\xe9</p></body></html>");
    EXPECT_EQ(FileHeadEncoding(latin.Path()), "");
    const CBuiltCorpus read = CCorpus::Read(latin.Path(), Under(EWordRule::Unicode));
    ASSERT_NE(read.corpus, nullptr);
    EXPECT_EQ(WordsOfText(*read.corpus, 0),
              (std::vector<std::string>{"caf\u00e9", "na\u00efve", "\u00e9t\u00e9"}));

    // A document without words of A to Z offers Unicode letters as a text does.
    const TempFile russian(Docx("", {"\u0434\u043e\u043c \u0440\u0435\u043a\u0430"}));
    const CBuiltCorpus bytes = CCorpus::Read(russian.Path(), Under(EWordRule::Bytes));
    ASSERT_NE(bytes.corpus, nullptr);
    EXPECT_TRUE(bytes.corpus->Words().Entries().empty());
    EXPECT_TRUE(bytes.corpus->OfferUnicode());
    const CBuiltCorpus english = CCorpus::Read(m_docx.Path(), Under(EWordRule::Bytes));
    ASSERT_NE(english.corpus, nullptr);
    EXPECT_FALSE(english.corpus->OfferUnicode());
}

}  // namespace
