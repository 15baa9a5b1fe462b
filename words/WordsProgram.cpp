// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsProgram.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "loader/TextEncoding.h"
#include "loader/UnicodeWords.h"
#include "model/WordTable.h"
#include "words/LoadWords.h"
#include "words/MeasureReports.h"
#include "words/Reports.h"
#include "words/Walk.h"
#include "words/WordsError.h"

namespace {

// How messages name the texts at paths together: 'a.txt', 'a.txt' and 'b.txt', ...
std::string DescribeTexts(const std::vector<std::string>& paths) {
    // paths must hold at least one path. With three, t = 1 adds ", " and t = 2, the last, adds "
    // and ", giving 'a', 'b' and 'c'; with one, the loop does not run.
    std::string texts = DescribeText(paths.front());
    for (std::size_t t = 1; t < paths.size(); ++t) {
        texts += (t + 1 == paths.size() ? " and " : ", ") + DescribeText(paths[t]);
    }
    return texts;
}

// A hint on err where the text at path reads better another way than options read it.
void Hint(const std::string& path, const CWordsOptions& options, const CWordTable& words,
          std::ostream& err) {
    // Standard input cannot be read a second time to look.
    if (path == "-") {
        return;
    }
    const std::string text = DescribeText(path);
    // The tests form one chain, so a path gets at most one hint, and a file that is not a text
    // gets no advice on encodings or word rules.
    if (FileIsNotAText(path)) {
        err << "pelmarshuffle-words: " << text << ": " << NOT_A_TEXT << '\n';
    } else if (options.m_read.rule == EWordRule::Unicode) {
        // Under the Unicode rule the branches below are never tried, even when this one prints
        // nothing. An encoding given in the options silences the hint.
        if (const std::string_view told = FileHeadEncoding(path);
            options.m_read.encoding.empty() && !told.empty()) {
            err << "pelmarshuffle-words: " << text << ": " << NotUtf8Notice(told)
                << " --encoding chooses another.\n";
        }
    } else if (words.Entries().empty() && FileHasUnicodeWords(path)) {
        // words is the model of all the texts together, so this hint needs every one of them to
        // have given no words.
        err << "pelmarshuffle-words: " << text
            << " has no words of the letters A to Z; --unicode reads its other letters as words\n";
    } else if (const std::string misread = FileByteRuleMisreads(path); !misread.empty()) {
        err << "pelmarshuffle-words: " << text << ": " << misread << "; --unicode reads it\n";
    }
}

}  // namespace

void RunWords(const CWordsOptions& options, std::ostream& out, std::ostream& err,
              std::ostream* terminal) {
    // Help and version return before any text is loaded, so they work even when the files in
    // m_paths do not exist.
    switch (options.m_output) {
        case EWordsOutput::Help:
            out << UsageText();
            return;
        case EWordsOutput::Version:
            out << WORDS_VERSION << '\n';
            return;
        default:
            break;
    }
    const std::vector<std::string>& paths = options.m_paths;
    // Only pages and contexts, walks after longer contexts, the texts of each word and
    // the measures need the words in order.
    const bool inOrder =
        options.m_output == EWordsOutput::Page || options.m_output == EWordsOutput::Contexts ||
        options.m_output == EWordsOutput::Collocates ||
        options.m_output == EWordsOutput::Clusters || options.m_output == EWordsOutput::Keyness ||
        options.m_output == EWordsOutput::ListTexts ||
        (options.m_output == EWordsOutput::Walk && options.m_read.context > 1) ||
        (options.m_output == EWordsOutput::Tsv && paths.size() > 1);
    // inOrder has to cover each report below that uses the corpus's sequence, provenance or
    // contexts, so a new one of that kind must be added to it. The corpus owns the table that
    // words refers to and lives until the hints are done.
    const std::unique_ptr<CCorpus> corpus = LoadTexts(
        paths, options.m_read, inOrder ? ETextOrder::Kept : ETextOrder::NotKept, terminal);
    const CWordTable& words = corpus->Words();
    const EReportOrder order = options.m_bByCount ? EReportOrder::ByCount : EReportOrder::Listed;
    switch (options.m_output) {
        case EWordsOutput::Tsv:
            // The test on paths.size() matches the one in inOrder: provenance is asked for only
            // when the order was kept.
            WriteTsv(out, words, order, paths.size() > 1 ? &corpus->Provenance() : nullptr);
            break;
        case EWordsOutput::Pairs:
            WritePairs(out, words, order);
            break;
        case EWordsOutput::Summary:
            WriteSummary(out, words);
            break;
        case EWordsOutput::Walk: {
            // The start is settled before WriteWalk prints, so a word that does not occur raises
            // its error while out is still empty.
            const CWordEntry& start = WalkStart(words, options.m_from, DescribeTexts(paths));
            // Without a seed the walk draws from the process's one sequence, as the
            // window program's reshuffle does.
            CRandom seeded(options.m_seed.value_or(1));
            // The choice goes by whether a seed is present, not by its value, so a seed of 0
            // counts as given. Without one, seeded goes unused, its 1 being a mere filler, and the
            // draws advance the process's generator itself.
            WriteWalk(out, words, start, options.m_nWalkLength,
                      options.m_seed ? seeded : ProcessRandom(), corpus->Contexts());
            break;
        }
        case EWordsOutput::Page:
            // Pages and contexts read the corpus's one sequence and name only the first path in
            // their errors.
            WritePage(out, words, corpus->Sequence(), options.m_nPage, DescribeText(paths.front()));
            break;
        case EWordsOutput::Contexts:
            WriteContexts(out, words, corpus->Sequence(), options, DescribeText(paths.front()));
            break;
        case EWordsOutput::Csv:
            WriteCsv(out, words);
            break;
        case EWordsOutput::Collocates:
        case EWordsOutput::Clusters:
        case EWordsOutput::Keyness:
        case EWordsOutput::ListTexts:
            // These four outputs share one call; WriteMeasure gets the options to tell them apart.
            WriteMeasure(out, *corpus, options, DescribeTexts(paths));
            break;
        default:
            // Only Rows arrives here, as Help and Version have already returned. An output added
            // to the enum without a case of its own would print rows too.
            WriteRows(out, words, order);
            break;
    }
    // Hints follow the finished report; a report that throws skips them.
    for (const std::string& path : paths) {
        Hint(path, options, words, err);
    }
}

int WordsMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
              bool errIsTerminal) {
    try {
        // Parsing happens inside the try, so a bad argument is reported in the same form as a
        // failed load. The progress line shares err, and a null pointer stands for no terminal.
        RunWords(ParseOptions(args), out, err, errIsTerminal ? &err : nullptr);
        // A stream keeps its failed state, so this one test also catches writes that failed
        // earlier. Without it, output lost to a full disk would still return 0.
        if (!out.flush()) {
            throw CWordsError("cannot write to standard output");
        }
        return 0;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler must come first; its own
        // what() need not be a readable sentence.
        err << "pelmarshuffle-words: out of memory\n";
    } catch (const std::exception& error) {
        // Ours, a read error, or the model's: each says its cause in one sentence.
        err << "pelmarshuffle-words: " << error.what() << '\n';
    }
    // Both handlers fall through to here.
    return 2;
}
