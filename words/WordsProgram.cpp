#include "words/WordsProgram.h"

#include "model/WordTable.h"
#include "words/LoadWords.h"
#include "words/Reports.h"
#include "words/Walk.h"

void RunWords(const CWordsOptions& options, std::ostream& out, std::ostream* terminal) {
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
    LoadWords(options.m_strPath, words, terminal);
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
}
