#include "words/WordsProgram.h"

#include <exception>
#include <new>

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
    LoadWords(options.m_strPath, words, terminal,
              options.m_bUnicode ? EWordRule::Unicode : EWordRule::Bytes);
    switch (options.m_output) {
        case EWordsOutput::Tsv:
            WriteTsv(out, words);
            break;
        case EWordsOutput::Summary:
            WriteSummary(out, words);
            break;
        case EWordsOutput::Walk:
            WriteWalk(out, WalkStart(words, options.m_from, DescribeText(options.m_strPath)),
                      options.m_nWalkLength, ProcessRandom());
            break;
        default:
            WriteRows(out, words);
            break;
    }
    // Standard input cannot be read a second time to look.
    if (words.Entries().empty() && !options.m_bUnicode && options.m_strPath != "-" &&
        FileHasUnicodeWords(options.m_strPath)) {
        err << "pelmarshuffle-words: " << DescribeText(options.m_strPath)
            << " has no words of the letters A to Z; --unicode reads its other letters as words\n";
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
