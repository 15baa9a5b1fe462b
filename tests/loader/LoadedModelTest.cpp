// SPDX-License-Identifier: GPL-3.0-or-later
// The model that a whole text's load builds, against the plain reference model:
// entries, counts, link order and totals, and the draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "model/Random.h"
#include "model/SequenceContexts.h"
#include "platform/StdioFile.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/TempFile.h"
#include "support/ZipfText.h"

namespace {

// Binary mode keeps CR LF and 0x1A as they stand in the file. A file that does not open gives an
// empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A text of a large vocabulary, as the loading benchmark's, at about a megabyte.
std::string LargeVocabularyText() {
    CZipfText text(120'000, 0.5);
    std::string bytes;
    // The size is tested before each word, so the text passes a million bytes by at most one word
    // and its separator.
    while (bytes.size() < 1'000'000) {
        bytes += text.NextWord();
        bytes += text.NextSeparator();
    }
    return bytes;
}

class LoadedModelTest : public ModelTest {
protected:
    // Loads the file at path as the programs do, and checks the table against the
    // reference model of the same words.
    void ExpectExact(const std::string& path) {
        SCOPED_TRACE(path);
        CStdioFile file;
        // A failed ASSERT leaves only this function, so a caller that loops over files goes on to
        // the next one.
        ASSERT_TRUE(file.Open(path));
        CWordTable table;
        ReadIntoTable(file, EWordRule::Bytes, table, nullptr, [](CWordEntry*) {});
        // The file is read from disk a second time here, so the expected words do not come out of
        // the table under test.
        const std::vector<std::string> words = WordsOf(Bytes(path), EWordRule::Bytes);
        // The draws are compared only once the table matches, since they would differ anyway after
        // a wrong count or link order. The fault comes back as text, so a failure prints it.
        ASSERT_EQ(FirstTableFault(table, words), "");
        ExpectSameDraws(table, ReferenceModel(words));
    }

    // 10,000 draws from one generator on both sides, from entries picked at random
    // and either list, and the last draw, where rounding decides, from every list.
    static void ExpectSameDraws(const CWordTable& table, const ReferenceModel& reference) {
        // With no entries, size() - 1 would wrap round to the largest std::size_t and the index
        // below would run out of bounds.
        if (table.Entries().empty()) {
            return;
        }
        // Both generators must start alike and stay in step: PickNeighbour draws from the first,
        // and the reference is handed the next number of the second. A pick that took more or
        // fewer than one number would shift all later comparisons.
        CRandom random;
        CRandom again;
        // The entries are picked by a generator of its own with a fixed seed, so picking does not
        // use up the numbers being compared.
        std::mt19937 pick(5);
        std::uniform_int_distribution<std::size_t> entry(0, table.Entries().size() - 1);
        for (int i = 0; i < 10'000; ++i) {
            const CWordEntry& word = *table.Entries()[entry(pick)];
            const int k = i % 2;
            const CWordEntry* drawn = word.PickNeighbour(k, random);
            const std::string* expected =
                reference.NeighbourForDraw(word.GetText(), k, again.Next());
            // Comparing the null states first also guards the dereference of expected below.
            ASSERT_EQ(drawn != nullptr, expected != nullptr) << word.Text() << " draw " << i;
            if (drawn != nullptr) {
                ASSERT_EQ(drawn->Text(), *expected) << word.Text() << " draw " << i;
            }
        }
        for (const auto& word : table.Entries()) {
            for (int k : {LINK_PRED, LINK_SUCC}) {
                const CWordEntry* drawn = word->NeighbourForDraw(k, CRandom::MAX_DRAW);
                const std::string* expected =
                    reference.NeighbourForDraw(word->GetText(), k, CRandom::MAX_DRAW);
                // No neighbour becomes an empty string on both sides, so a missing neighbour on
                // one side alone still fails against a word.
                ASSERT_EQ(drawn != nullptr ? drawn->Text() : "",
                          expected != nullptr ? *expected : "")
                    << word->Text();
            }
        }
    }
};

TEST_F(LoadedModelTest, RealTextsLoadExactly) {
    ExpectExact(PELMAR_SAMPLE_TEXT);
    // Counting the files keeps the test from passing when the directory holds no regular file and
    // the loop checks nothing.
    int texts = 0;
    for (const auto& license : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
        if (license.is_regular_file()) {
            ExpectExact(license.path().string());
            ++texts;
        }
    }
    EXPECT_GT(texts, 0) << "no texts in /usr/share/common-licenses";
}

TEST_F(LoadedModelTest, TwoRealTextsMergeAndTheirContextsCountExactly) {
    const std::string paths[] = {PELMAR_SAMPLE_TEXT, "/usr/share/common-licenses/GPL-3"};
    CWordTable table;
    // One sequence for each text, all made before loading, so the elements stay in place for the
    // pointers taken further down.
    std::vector<CWordSequence> sequences(std::size(paths));
    std::vector<std::vector<std::string>> texts;
    for (std::size_t t = 0; t < std::size(paths); ++t) {
        CStdioFile file;
        ASSERT_TRUE(file.Open(paths[t])) << paths[t];
        // The table is told of a new text only between texts, not before the first. Without this
        // the last word of one text and the first of the next would count as neighbours, unlike in
        // the reference's separate lists.
        if (t > 0) {
            table.BeginText();
        }
        ReadIntoTable(file, EWordRule::Bytes, table, nullptr, [&](CWordEntry*) {
            // The callback runs during the load, so it notes the table's position word by word
            // while the table is still growing.
            sequences[t].Add(static_cast<std::uint32_t>(table.LastPosition()));
        });
        texts.push_back(WordsOf(Bytes(paths[t]), EWordRule::Bytes));
    }
    ASSERT_EQ(FirstTextsFault(table, texts), "");
    const std::vector<const CWordSequence*> pointers = PointersTo(sequences);
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        const CSequenceContexts contexts(n, pointers);
        EXPECT_EQ(FirstContextsFault(contexts, table, texts, 29), "");
    }
}

TEST_F(LoadedModelTest, ALargeVocabularyLoadsExactly) {
    const TempFile text(LargeVocabularyText());
    ExpectExact(text.Path());
}

}  // namespace
