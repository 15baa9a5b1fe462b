// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "explore/Collocates.h"
#include "explore/Keyness.h"
#include "explore/PhraseSearch.h"
#include "explore/ReadOptions.h"

// What the companion prints of a text.
enum class EWordsOutput {
    Rows,
    Tsv,
    Pairs,
    Summary,
    Walk,
    Page,
    Contexts,
    Csv,
    Help,
    Version,
    Collocates,
    Clusters,
    Keyness,
    ListTexts
};

// What --contexts looks for: a word, a "phrase" of words, a wildcard (* ?) or a
// /regular expression/, each over single words.
enum class EContextsQuery { Word, Phrase, Wildcard, Regex };

struct CWordsOptions {
    EWordsOutput m_output = EWordsOutput::Rows;
    // One model of them all, at most CWordTable::MAX_TEXTS; "-", standard input, once.
    std::vector<std::string> m_paths = {"Pelmar.txt"};
    std::uint64_t m_nWalkLength = 0;      // with Walk: at least 1
    std::optional<std::string> m_from;    // with Walk: the first word, made as the text's are
    std::optional<std::uint32_t> m_seed;  // with Walk: the generator's start
    std::uint64_t m_nPage = 0;            // with Page: from 1
    std::string m_strWord;                // with Contexts: made as the text's words are
    std::uint64_t m_nWidth = 8;           // with Contexts: words either side
    bool m_bByCount = false;              // with Rows, Tsv, Pairs: largest count first
    // With Contexts: what m_strWord is; a phrase's words, made as the text's are; the
    // order of the lines.
    EContextsQuery m_query = EContextsQuery::Word;
    std::vector<std::string> m_phrase;
    EMatchSort m_sort = EMatchSort::Position;
    // With Collocates, m_strWord is the node; with Clusters, m_with the word each holds.
    int m_nSpan = DEFAULT_SPAN;
    ECollocateMeasure m_measure = ECollocateMeasure::LogLikelihood;
    std::uint32_t m_nMinimum = DEFAULT_MINIMUM;  // with Collocates, Clusters
    int m_nClusterWords = 0;                     // with Clusters
    std::optional<std::string> m_with;
    // With Keyness: the target text's index, from 0, or ADDED_TEXTS.
    std::size_t m_keyTarget = 0;
    // With Collocates, Clusters, Keyness: the file of stop words, or "auto".
    std::optional<std::string> m_stopWords;
    bool m_bCsv = false;  // with Collocates, Clusters, Keyness, ListTexts: CSV, not TSV
    // The word rule and encoding the texts are read with; with Walk, its context is the
    // words each next one follows.
    CReadOptions m_read;
};

// Reads the arguments after the program's name. --help and --version end the
// reading where they stand. Raises CWordsError, or CReadOptionError for the options
// the window program takes too, for anything it cannot use.
CWordsOptions ParseOptions(std::span<const std::string_view> args);

// The text that --help prints.
std::string UsageText();

inline constexpr std::string_view WORDS_VERSION = "pelmarshuffle-words 1.0";
