// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus's builders against the reference model: what each builds, why it fails,
// and how it stops.
#include "explore/Corpus.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "platform/StdioFile.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/SeveralTexts.h"
#include "support/TempFile.h"

namespace {

// Three texts of words that recur within and across them; the byte rule reads letters
// only, so the generated words' digits become letters.
Texts LetteredTexts() {
    Texts texts = GeneratedTexts(11, 3, 40, 3000);
    for (std::vector<std::string>& words : texts) {
        for (std::string& word : words) {
            std::transform(word.begin(), word.end(), word.begin(), [](char c) {
                // '0' to '9' become 'a' to 'j', so '7' turns into 'h'. Left alone, a digit would
                // split the word when the file is read. Two words may become one by this, which
                // does no harm, as the changed texts are themselves the reference.
                return c >= '0' && c <= '9' ? static_cast<char>('a' + (c - '0')) : c;
            });
        }
    }
    return texts;
}

// The blank after every word, the last included, lets more text be appended without running into
// it.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + ' ';
    }
    return text;
}

// Options that read under the byte rule, the encoding told by the text's head, with
// contexts of up to context words.
CReadOptions WithContext(int context) {
    CReadOptions options;
    options.context = context;
    return options;
}

// Text text's words as the corpus holds them in order.
std::vector<std::string> WordsOfText(const CCorpus& corpus, std::size_t text) {
    std::vector<std::string> words;
    // A sequence holds entry numbers, so each is looked up in the word table to get its text back.
    for (const std::uint32_t entry : corpus.Sequences()[text]) {
        words.emplace_back(corpus.Words().Entries()[entry]->Text());
    }
    return words;
}

// Where each of the contexts counted disagrees with the reference over texts.
std::string FirstContextsFault(const CCorpus& corpus, const Texts& texts) {
    // Contexts are counted over the whole corpus, so texts must name all its texts in order. The
    // first disagreement is returned; an empty string means agreement, and also comes back when
    // the corpus holds no contexts at all.
    for (const CSequenceContexts& contexts : corpus.Contexts()) {
        if (std::string fault = FirstContextsFault(contexts, corpus.Words(), texts, 50);
            !fault.empty()) {
            return "of " + std::to_string(contexts.Length()) + " words: " + fault;
        }
    }
    return {};
}

// Each test gets the three texts twice: as word lists for the reference and as files for the
// builders.
class CorpusTest : public ModelTest {
protected:
    // The corpus built; null, failing the test, when there is none.
    static std::unique_ptr<CCorpus> Built(CBuiltCorpus built) {
        // Takes the result by value and moves the corpus out. The failure is recorded here but the
        // test goes on, so callers check for null before using what they get.
        EXPECT_NE(built.corpus, nullptr) << built.failure;
        return std::move(built.corpus);
    }
    // The first text read with contexts of up to context words, then the next ones
    // added with contexts of up to context words, up to texts texts.
    std::unique_ptr<CCorpus> ReadTexts(std::size_t texts, int context) const {
        std::unique_ptr<CCorpus> corpus =
            Built(CCorpus::Read(m_files[0].Path(), WithContext(context)));
        // A builder that failed leaves null, and the loop must stop before it is copied.
        for (std::size_t t = 1; t < texts && corpus != nullptr; ++t) {
            // AddText takes over the corpus it is given, hence the copy; the old one is released
            // when the result is assigned.
            corpus = Built(CCorpus::AddText(corpus->Copy(), m_files[t].Path(), context));
        }
        return corpus;
    }

    // Must stay declared before m_files, whose initialisers read it; members are initialised in
    // the order of declaration.
    const Texts m_texts = LetteredTexts();
    const TempFile m_files[3] = {TempFile(Joined(m_texts[0])), TempFile(Joined(m_texts[1])),
                                 TempFile(Joined(m_texts[2]))};
};

TEST_F(CorpusTest, AReadTextIsTheReferenceModelWithItsWordsInOrderAndItsContexts) {
    const std::unique_ptr<CCorpus> corpus = ReadTexts(1, 3);
    ASSERT_NE(corpus, nullptr);
    EXPECT_EQ(FirstTextsFault(corpus->Words(), {m_texts[0]}), "");
    EXPECT_EQ(WordsOfText(*corpus, 0), m_texts[0]);
    EXPECT_EQ(corpus->Paths(), std::vector<std::string>{m_files[0].Path()});
    // Comparing the whole options shows that nothing but the context length differs from the
    // defaults.
    EXPECT_EQ(corpus->Options(), WithContext(3));
    // Checked beside the contexts themselves, because a comparison over no contexts would find no
    // fault.
    EXPECT_EQ(corpus->ContextsCounted(), 3);
    EXPECT_EQ(FirstContextsFault(*corpus, {m_texts[0]}), "");
    EXPECT_FALSE(corpus->OfferUnicode());
}

TEST_F(CorpusTest, AnAddedTextIsATextOfItsOwnAndTheContextsSpanEveryText) {
    const std::unique_ptr<CCorpus> first = ReadTexts(1, 2);
    ASSERT_NE(first, nullptr);
    // The length goes from 2 to 3 here and back to 2 with the third text, so each addition must
    // count the contexts of the earlier texts anew at its own length.
    const std::unique_ptr<CCorpus> two =
        Built(CCorpus::AddText(first->Copy(), m_files[1].Path(), 3));
    ASSERT_NE(two, nullptr);
    const std::unique_ptr<CCorpus> three =
        Built(CCorpus::AddText(two->Copy(), m_files[2].Path(), 2));
    ASSERT_NE(three, nullptr);

    EXPECT_EQ(FirstTextsFault(three->Words(), m_texts), "");
    for (std::size_t t = 0; t < m_texts.size(); ++t) {
        EXPECT_EQ(WordsOfText(*three, t), m_texts[t]) << t;
        EXPECT_EQ(three->Paths()[t], m_files[t].Path());
    }
    // The length asked for last holds for the whole corpus, even when it is shorter than before.
    EXPECT_EQ(three->ContextsCounted(), 2);
    EXPECT_EQ(three->Options().context, 2);
    EXPECT_EQ(FirstContextsFault(*three, m_texts), "");
    // The third text was added to a copy, so this corpus keeps its length of 3 and its two texts.
    EXPECT_EQ(two->ContextsCounted(), 3);
    EXPECT_EQ(FirstContextsFault(*two, {m_texts[0], m_texts[1]}), "");
    // What was copied stays as it was.
    EXPECT_EQ(FirstTextsFault(first->Words(), {m_texts[0]}), "");
    EXPECT_EQ(first->Paths().size(), 1u);
}

TEST_F(CorpusTest, KeepingTheFirstTextBuildsItsModelAgainExactly) {
    const std::unique_ptr<CCorpus> all = ReadTexts(3, 1);
    ASSERT_NE(all, nullptr);
    // The length 2 differs from the 1 the three texts were read with, which shows that the
    // argument decides and not the old corpus.
    const std::unique_ptr<CCorpus> kept = Built(CCorpus::KeepFirstText(all->FirstText(), 2));
    ASSERT_NE(kept, nullptr);
    // The reference covers the first text alone, so any count or link left over from the other two
    // would show as a fault.
    EXPECT_EQ(FirstTextsFault(kept->Words(), {m_texts[0]}), "");
    EXPECT_EQ(kept->Words().TextCount(), 1);
    EXPECT_EQ(WordsOfText(*kept, 0), m_texts[0]);
    EXPECT_EQ(kept->Paths(), std::vector<std::string>{m_files[0].Path()});
    EXPECT_EQ(kept->Options(), WithContext(2));
    EXPECT_EQ(FirstContextsFault(*kept, {m_texts[0]}), "");
}

TEST_F(CorpusTest, ContextsAreCountedOnACopyAndTellTheirProgress) {
    const std::unique_ptr<CCorpus> corpus = ReadTexts(2, 1);
    ASSERT_NE(corpus, nullptr);
    std::vector<std::uint64_t> told;
    // Just the progress function is given; the empty stop token can never ask for a stop.
    const std::unique_ptr<CCorpus> counted = Built(CCorpus::WithContexts(
        corpus->Copy(), 3, {[&told](std::uint64_t part) { told.push_back(part); }, {}}));
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->ContextsCounted(), 3);
    EXPECT_EQ(counted->Options().context, 3);
    EXPECT_EQ(FirstContextsFault(*counted, {m_texts[0], m_texts[1]}), "");
    EXPECT_EQ(FirstTextsFault(counted->Words(), {m_texts[0], m_texts[1]}), "");
    EXPECT_EQ(corpus->ContextsCounted(), 1) << "the copy is counted, not the corpus";
    ASSERT_FALSE(told.empty());
    // Progress may repeat a value but not go back, and stays within PROGRESS_END.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LE(told.back(), PROGRESS_END);
}

// A Project Gutenberg book in CR LF lines, its start mark across the end of the reader's
// first 64 KiB block and its end mark across the end of the second.
TEST_F(CorpusTest, AProjectGutenbergBookIsReadBetweenItsMarksUnderEitherRuleUnlessWhole) {
    constexpr std::size_t kBlock = 64 * 1024;
    // The first line takes 37 bytes, the filler 65536 - 60 and its line end 2, so the start mark
    // begins at byte 65515, 21 bytes before the block ends, and runs on into the next.
    const std::string header = "The Project Gutenberg eBook of Emma\r\n" +
                               std::string(kBlock - 60, 'h') +
                               "\r\n*** START OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\n";
    // These two checks keep the layout honest: if the header's wording changes, the test stops
    // instead of passing without a mark across the boundary.
    ASSERT_LT(header.find("*** START"), kBlock);
    ASSERT_GT(header.size(), kBlock);
    // The accented letters and the curly apostrophe make the two rules read different words: under
    // the byte rule "Fährfrau" falls into "f" and "hrfrau".
    std::string body = Joined(m_texts[0]) + "\r\nFährfrau café, l’été.\r\n";
    // Pads header and body to 2 * kBlock - 18 bytes with the line end, so the end mark starts 18
    // bytes before the second block ends. The b's form one long word that counts among those
    // expected. Header and words together must stay below 2 * kBlock - 20, or the length would
    // wrap.
    body += std::string(2 * kBlock - 20 - header.size() - body.size(), 'b') + "\r\n";
    const std::string footer =
        "*** END OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\nSection 1. General Terms of Use\r\n";
    ASSERT_LT(header.size() + body.size(), 2 * kBlock);
    // Measured to the end of the mark's own line, so it is the mark that crosses the boundary and
    // not merely the text after it.
    ASSERT_GT(header.size() + body.size() + footer.find("\r\n"), 2 * kBlock);
    const TempFile book(header + body + footer);
    for (const EWordRule rule : {EWordRule::Bytes, EWordRule::Unicode}) {
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "Unicode " << (rule == EWordRule::Unicode) << ", whole " << whole);
            CReadOptions options;
            options.rule = rule;
            options.whole = whole;
            const std::unique_ptr<CCorpus> corpus = Built(CCorpus::Read(book.Path(), options));
            ASSERT_NE(corpus, nullptr);
            // Read whole, the header, both mark lines and the footer count as text too.
            EXPECT_EQ(WordsOfText(*corpus, 0),
                      WordsOf(whole ? header + body + footer : body, rule));
            EXPECT_EQ(corpus->BetweenMarks(), !whole);
        }
    }
    // An added text is read between its marks too, and the first text's record stays
    // with it through a copy and when it is kept alone.
    const std::unique_ptr<CCorpus> first = Built(CCorpus::Read(book.Path(), {}));
    ASSERT_NE(first, nullptr);
    const std::unique_ptr<CCorpus> added =
        Built(CCorpus::AddText(first->Copy(), m_files[1].Path(), 1));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->BetweenMarks());
    const std::unique_ptr<CCorpus> kept = Built(CCorpus::KeepFirstText(added->FirstText(), 1));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->BetweenMarks());
    const std::unique_ptr<CCorpus> plainFirst = Built(CCorpus::Read(m_files[1].Path(), {}));
    ASSERT_NE(plainFirst, nullptr);
    const std::unique_ptr<CCorpus> bookAdded =
        Built(CCorpus::AddText(plainFirst->Copy(), book.Path(), 1));
    ASSERT_NE(bookAdded, nullptr);
    // AddText is given no rule; the words expected are those of the byte rule, under which the
    // first text was read by default.
    EXPECT_EQ(WordsOfText(*bookAdded, 1), WordsOf(body, EWordRule::Bytes));
    // The added book was cut at its marks, yet the answer is false, because the first text had
    // none.
    EXPECT_FALSE(bookAdded->BetweenMarks()) << "the first text is told of";
}

// The companion's way: the texts read step by step from files it opened itself.
TEST_F(CorpusTest, TextsReadStepByStepWithoutTheirOrderMakeTheSameModel) {
    // The constructor already begins the first text with this path, so the loop calls BeginText
    // from the second one on.
    CCorpus corpus(CReadOptions{}, m_files[0].Path(), ETextOrder::NotKept);
    for (std::size_t t = 0; t < 2; ++t) {
        if (t > 0) {
            corpus.BeginText(m_files[t].Path());
        }
        CStdioFile file;
        ASSERT_TRUE(file.Open(m_files[t].Path()));
        corpus.ReadText(file, std::nullopt);
    }
    EXPECT_EQ(FirstTextsFault(corpus.Words(), {m_texts[0], m_texts[1]}), "");
    EXPECT_EQ(corpus.Paths(), (std::vector<std::string>{m_files[0].Path(), m_files[1].Path()}));
    ASSERT_EQ(corpus.Sequences().size(), 2u);
    // Without the order kept, each text still has a sequence, but an empty one; the counts and
    // links above do not depend on it.
    EXPECT_EQ(corpus.Sequences()[0].Size() + corpus.Sequences()[1].Size(), 0u);
}

TEST_F(CorpusTest, EachFailureSaysWhyAndBuildsNothing) {
    const std::unique_ptr<CCorpus> one = ReadTexts(1, 1);
    ASSERT_NE(one, nullptr);
    // Texts without words fill it at next to no cost.
    std::unique_ptr<CCorpus> full = one->Copy();
    // Starts at 1 because the copy already holds a text; afterwards it holds exactly MAX_TEXTS and
    // one more must be refused.
    for (int text = 1; text < CWordTable::MAX_TEXTS; ++text) {
        full->BeginText({});
    }
    // A named pipe that nobody writes to: a window must not wait for it.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("pelmar-corpus-fifo-" + std::to_string(getpid()));
    // The process number in the name keeps runs at the same time apart, as mkfifo fails when the
    // name exists.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        CBuiltCorpus built;
        std::string failure;
        // Whether built.error is set as well as the failure text. Files that cannot be read give
        // the text alone; the limit on texts gives both.
        bool raised;
    };
    const std::string directory = std::filesystem::temp_directory_path().string();
    // Every builder runs while this array is initialised, so the pipe must exist until here and
    // may go right after.
    Case cases[] = {
        {"missing", CCorpus::Read("/no/such/text.txt", {}), "No such file or directory", false},
        {"no path", CCorpus::Read("", {}), "No such file or directory", false},
        {"directory", CCorpus::Read(directory, {}), "not a regular file", false},
        {"named pipe", CCorpus::Read(fifo.string(), {}), "not a regular file", false},
        {"added missing", CCorpus::AddText(one->Copy(), "/no/such/text.txt", 1),
         "No such file or directory", false},
        {"added directory", CCorpus::AddText(one->Copy(), directory, 1), "not a regular file",
         false},
        {"too many texts", CCorpus::AddText(std::move(full), m_files[2].Path(), 1),
         "A model holds at most " + std::to_string(CWordTable::MAX_TEXTS) + " texts.", true},
    };
    std::filesystem::remove(fifo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.built.corpus, nullptr);
        EXPECT_EQ(c.built.failure, c.failure);
        EXPECT_EQ(c.built.error != nullptr, c.raised);
        // A failure and a stop are told apart: a builder that failed does not also report itself
        // cancelled.
        EXPECT_FALSE(c.built.cancelled);
    }
}

TEST_F(CorpusTest, AStopRequestedEndsEveryBuilderCancelled) {
    const std::unique_ptr<CCorpus> corpus = ReadTexts(2, 1);
    ASSERT_NE(corpus, nullptr);
    std::stop_source stop;
    // Requested before any builder starts, so the outcome does not depend on how fast the texts
    // are read.
    stop.request_stop();
    const CReadWatch watch{{}, stop.get_token()};
    struct Case {
        const char* what;
        CBuiltCorpus built;
    };
    // Copies go in wherever a builder takes a corpus over, so the same two texts serve the later
    // cases.
    Case cases[] = {
        {"read", CCorpus::Read(m_files[0].Path(), {}, watch)},
        {"added", CCorpus::AddText(corpus->Copy(), m_files[2].Path(), 1, watch)},
        {"first kept", CCorpus::KeepFirstText(corpus->FirstText(), 1, watch)},
        {"contexts", CCorpus::WithContexts(corpus->Copy(), 3, watch)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Being stopped is no error: there is no corpus, but no failure text and no error either,
        // so a caller has to ask cancelled to know why.
        EXPECT_TRUE(c.built.cancelled);
        EXPECT_EQ(c.built.corpus, nullptr);
        EXPECT_EQ(c.built.failure, "");
        EXPECT_EQ(c.built.error, nullptr);
    }
}

}  // namespace
