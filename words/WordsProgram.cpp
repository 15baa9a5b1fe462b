// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsProgram.h"

#include <exception>
#include <new>

#include "loader/TextEncoding.h"
#include "loader/UnicodeWords.h"
#include "model/WordTable.h"
#include "words/LoadWords.h"
#include "words/Reports.h"
#include "words/Walk.h"
#include "words/WordsError.h"

void RunWords(const CWordsOptions& options, std::ostream& out, std::ostream& err,
              std::ostream* terminal) {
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
    CWordTable words;
    // Only pages and contexts need the words in order.
    CWordSequence sequence;
    const bool inOrder =
        options.m_output == EWordsOutput::Page || options.m_output == EWordsOutput::Contexts;
    LoadWords(options.m_strPath, words, terminal,
              options.m_bUnicode ? EWordRule::Unicode : EWordRule::Bytes,
              inOrder ? &sequence : nullptr, options.m_strEncoding);
    const EReportOrder order = options.m_bByCount ? EReportOrder::ByCount : EReportOrder::Listed;
    switch (options.m_output) {
        case EWordsOutput::Tsv:
            WriteTsv(out, words, order);
            break;
        case EWordsOutput::Pairs:
            WritePairs(out, words, order);
            break;
        case EWordsOutput::Summary:
            WriteSummary(out, words);
            break;
        case EWordsOutput::Walk: {
            const CWordEntry& start =
                WalkStart(words, options.m_from, DescribeText(options.m_strPath));
            // Without a seed the walk draws from the process's one sequence, as the
            // window program's reshuffle does.
            CRandom seeded(options.m_seed.value_or(1));
            WriteWalk(out, start, options.m_nWalkLength, options.m_seed ? seeded : ProcessRandom());
            break;
        }
        case EWordsOutput::Page:
            WritePage(out, words, sequence, options.m_nPage, DescribeText(options.m_strPath));
            break;
        case EWordsOutput::Contexts:
            WriteContexts(out, words, sequence, options.m_strWord, options.m_nWidth,
                          DescribeText(options.m_strPath));
            break;
        case EWordsOutput::Csv:
            WriteCsv(out, words);
            break;
        default:
            WriteRows(out, words, order);
            break;
    }
    // Standard input cannot be read a second time to look.
    if (options.m_strPath == "-") {
        return;
    }
    const std::string text = DescribeText(options.m_strPath);
    if (options.m_bUnicode) {
        if (options.m_strEncoding.empty() && FileReadsAsWindows1252(options.m_strPath)) {
            err << "pelmarshuffle-words: " << text << ": " << WINDOWS_1252_NOTICE << '\n';
        }
    } else if (words.Entries().empty() && FileHasUnicodeWords(options.m_strPath)) {
        err << "pelmarshuffle-words: " << text
            << " has no words of the letters A to Z; --unicode reads its other letters as words\n";
    } else if (const std::string misread = FileByteRuleMisreads(options.m_strPath);
               !misread.empty()) {
        err << "pelmarshuffle-words: " << text << ": " << misread << "; --unicode reads it\n";
    }
}

int WordsMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
              bool errIsTerminal) {
    try {
        RunWords(ParseOptions(args), out, err, errIsTerminal ? &err : nullptr);
        if (!out.flush()) {
            throw CWordsError("cannot write to standard output");
        }
        return 0;
    } catch (const std::bad_alloc&) {
        err << "pelmarshuffle-words: out of memory\n";
    } catch (const std::exception& error) {
        // Ours, a read error, or the model's: each says its cause in one sentence.
        err << "pelmarshuffle-words: " << error.what() << '\n';
    }
    return 2;
}
