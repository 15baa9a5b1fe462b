// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/MeasureReports.h"

#include <initializer_list>
#include <vector>

#include "explore/StopWords.h"
#include "words/LoadWords.h"
#include "words/WordsError.h"

namespace {

void WriteLine(std::ostream& out, std::initializer_list<std::string> fields, ETableForm form) {
    // The span points into the caller's braced list, which lives until the end of the calling
    // statement, long enough for the line to be written.
    WriteTableLine(out, std::span(fields.begin(), fields.size()), form);
}

std::string TextOf(const CWordTable& words, std::uint32_t entry) {
    return std::string(words.Entries()[entry]->Text());
}

// The entry of word, which must occur in words.
std::uint32_t EntryOf(const CWordTable& words, const std::string& word, const std::string& source) {
    // The test for npos must come before the cast: narrowed to 32 bits, npos would look like an
    // ordinary entry number.
    const std::size_t entry = words.PositionOf(word);
    if (entry == CPositionIndex::npos) {
        throw CWordsError("the word '" + word + "' does not occur in " + source);
    }
    return static_cast<std::uint32_t>(entry);
}

// An absent list gives an empty set of stop words, so callers can pass the result on without a
// case of their own.
CStopWords StopWordsOf(const CCorpus& corpus, const std::optional<std::string>& list) {
    if (!list) {
        return {};
    }
    // The name "auto" is taken before any file is looked for; a file of that name can still be
    // given as "./auto".
    if (*list == "auto") {
        return CStopWords::MostFrequent(corpus.Words());
    }
    // The list is cut under the rule the corpus was read with, so its words are made the same way
    // as the table's entries.
    return CStopWords::FromList(corpus.Words(), ReadListFile(*list), corpus.Options().rule);
}

}  // namespace

void WriteCollocates(std::ostream& out, const CWordTable& words,
                     std::span<const CCollocate> collocates, ETableForm form) {
    WriteLine(out, {"word", "together", "count", "mi", "t", "ll"}, form);
    for (const CCollocate& row : collocates) {
        WriteLine(
            out,
            {TextOf(words, row.entry), std::to_string(row.together), std::to_string(row.count),
             FourDecimals(row.mi), FourDecimals(row.t), FourDecimals(row.ll)},
            form);
    }
}

void WriteClusters(std::ostream& out, const CWordTable& words, std::span<const CCluster> clusters,
                   ETableForm form) {
    WriteLine(out, {"cluster", "count"}, form);
    for (const CCluster& cluster : clusters) {
        WriteLine(out, {ClusterText(words, cluster), std::to_string(cluster.count)}, form);
    }
}

void WriteKeyness(std::ostream& out, const CWordTable& words, std::span<const CKeyword> keywords,
                  ETableForm form) {
    WriteLine(out, {"word", "target", "rest", "ll"}, form);
    for (const CKeyword& row : keywords) {
        WriteLine(out,
                  {TextOf(words, row.entry), std::to_string(row.target), std::to_string(row.rest),
                   FourDecimals(row.ll)},
                  form);
    }
}

void WriteTextList(std::ostream& out, const CCorpus& corpus, ETableForm form) {
    WriteLine(out, {"number", "path", "words", "distinct"}, form);
    // One flag for each entry of the shared word table, indexed by entry number. The flags are
    // cleared for each text, because distinct counts words within that text, not words new to the
    // corpus.
    std::vector<bool> seen(corpus.Words().Entries().size());
    for (std::size_t t = 0; t < corpus.Sequences().size(); ++t) {
        const CWordSequence& text = corpus.Sequences()[t];
        std::fill(seen.begin(), seen.end(), false);
        std::size_t distinct = 0;
        for (const std::uint32_t entry : text) {
            // The flag is read before it is set, so a word counts once. A text of entries 4, 7, 4
            // adds 1, 1 and 0: three words, two distinct.
            distinct += seen[entry] ? 0 : 1;
            seen[entry] = true;
        }
        WriteLine(out,
                  {std::to_string(t + 1), corpus.Paths()[t], std::to_string(text.Size()),
                   std::to_string(distinct)},
                  form);
    }
}

// The checks and the computing happen before or within the arguments of the Write calls. C++
// finishes those before the function starts, so an exception from them comes before the header
// line is written.
void WriteMeasure(std::ostream& out, const CCorpus& corpus, const CWordsOptions& options,
                  const std::string& source) {
    const CWordTable& words = corpus.Words();
    const ETableForm form = options.m_bCsv ? ETableForm::Csv : ETableForm::Tsv;
    switch (options.m_output) {
        case EWordsOutput::Collocates: {
            const std::uint32_t node = EntryOf(words, options.m_strWord, source);
            WriteCollocates(
                out, words,
                Collocates(words, corpus.Sequences(), node, options.m_nSpan, options.m_nMinimum,
                           options.m_measure, StopWordsOf(corpus, options.m_stopWords)),
                form);
            break;
        }
        case EWordsOutput::Clusters: {
            // Without --with this stays empty, and Clusters gets no word to hold its runs to.
            std::optional<std::uint32_t> with;
            if (options.m_with) {
                with = EntryOf(words, *options.m_with, source);
            }
            WriteClusters(
                out, words,
                Clusters(words, corpus.Sequences(), options.m_nClusterWords, options.m_nMinimum,
                         with, StopWordsOf(corpus, options.m_stopWords)),
                form);
            break;
        }
        case EWordsOutput::Keyness: {
            const std::size_t texts = corpus.Sequences().size();
            // ADDED_TEXTS is a marker, not a position, so it has its own test: with one text,
            // nothing was added after the first.
            if (options.m_keyTarget == ADDED_TEXTS && texts < 2) {
                throw CWordsError("--keyness added needs two FILEs or more");
            }
            // m_keyTarget counts from 0 while the command line counts from 1. With three texts,
            // --keyness 4 arrives as 3, fails 3 < 3, and the message adds 1 to show 4 again.
            if (options.m_keyTarget != ADDED_TEXTS && options.m_keyTarget >= texts) {
                throw CWordsError("--keyness needs a text's number from 1 to " +
                                  std::to_string(texts) + " (see --list-texts), not " +
                                  std::to_string(options.m_keyTarget + 1));
            }
            WriteKeyness(out, words,
                         Keyness(words, corpus.Sequences(), options.m_keyTarget,
                                 StopWordsOf(corpus, options.m_stopWords)),
                         form);
            break;
        }
        // Any output other than the three measures above ends in the list of texts, so a new
        // measure needs a case of its own here.
        case EWordsOutput::ListTexts:
        default:
            WriteTextList(out, corpus, form);
            break;
    }
}
