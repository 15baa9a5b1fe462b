// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Options.h"

#include <charconv>

#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"
#include "words/WordsError.h"

namespace {

std::uint64_t ParseWalkLength(std::string_view text) {
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc{} || end != text.data() + text.size() || length == 0) {
        throw CWordsError("--walk needs a positive whole number of words, not '" +
                          std::string(text) + "'");
    }
    return length;
}

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw CWordsError("--seed needs a whole number from 0 to 4294967295, not '" +
                          std::string(text) + "'");
    }
    return seed;
}

void SetOutput(CWordsOptions& options, EWordsOutput output) {
    if (options.m_output != EWordsOutput::Rows) {
        throw CWordsError("--tsv, --pairs, --summary and --walk cannot be combined");
    }
    options.m_output = output;
}

}  // namespace

CWordsOptions ParseOptions(std::span<const std::string_view> args) {
    CWordsOptions options;
    bool hasPath = false;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (onlyFiles || arg == "-" || !arg.starts_with('-')) {
            if (hasPath) {
                throw CWordsError("more than one FILE given ('" + options.m_strPath + "' and '" +
                                  std::string(arg) + "')");
            }
            options.m_strPath = arg;
            hasPath = true;
            continue;
        }
        // "--walk N" and "--walk=N" alike.
        std::optional<std::string_view> value;
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const bool takesValue = arg == "--walk" || arg == "--from" || arg == "--seed";
        if (value && !takesValue) {
            throw CWordsError("option '" + std::string(arg) + "' takes no value");
        }
        if (takesValue && !value) {
            if (i + 1 == args.size()) {
                throw CWordsError("option '" + std::string(arg) + "' needs a value");
            }
            value = args[++i];
        }
        if (arg == "--help" || arg == "-h") {
            options.m_output = EWordsOutput::Help;
            return options;
        }
        if (arg == "--version") {
            options.m_output = EWordsOutput::Version;
            return options;
        }
        if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--tsv") {
            SetOutput(options, EWordsOutput::Tsv);
        } else if (arg == "--pairs") {
            SetOutput(options, EWordsOutput::Pairs);
        } else if (arg == "--by-count") {
            options.m_bByCount = true;
        } else if (arg == "--summary") {
            SetOutput(options, EWordsOutput::Summary);
        } else if (arg == "--walk") {
            SetOutput(options, EWordsOutput::Walk);
            options.m_nWalkLength = ParseWalkLength(*value);
        } else if (arg == "--from") {
            options.m_from = *value;
        } else if (arg == "--seed") {
            options.m_seed = ParseSeed(*value);
        } else if (arg == "--unicode") {
            options.m_bUnicode = true;
        } else {
            throw CWordsError("unknown option '" + std::string(arg) + "' (see --help)");
        }
    }
    if (options.m_from && options.m_output != EWordsOutput::Walk) {
        throw CWordsError("--from needs --walk");
    }
    if (options.m_seed && options.m_output != EWordsOutput::Walk) {
        throw CWordsError("--seed needs --walk");
    }
    if (options.m_bByCount &&
        (options.m_output == EWordsOutput::Summary || options.m_output == EWordsOutput::Walk)) {
        throw CWordsError("--by-count orders the rows, --tsv or --pairs, not --summary or --walk");
    }
    if (options.m_from && options.m_bUnicode) {
        options.m_from = UnicodeWordFromUtf8(*options.m_from);
    } else if (options.m_from) {
        MakeLower(*options.m_from);
    }
    return options;
}

std::string_view UsageText() {
    return R"(Usage: pelmarshuffle-words [--unicode] [--tsv | --pairs | --summary
                           | --walk N [--from WORD] [--seed N]] [--by-count] [FILE]
Reads FILE (default Pelmar.txt; - reads standard input; a named pipe, /dev/stdin
or /dev/fd/N is read to its end), cuts it into words as PelmarShuffle does and
prints what its word model holds.

With no option, prints one row per distinct word: its share of all word
occurrences in percent, the word and its count, as PelmarShuffle lists them.
  --tsv           print word, count and share (percent, six decimals), tab-
                  separated, one line per distinct word in first-seen order
  --pairs         print word, the word that followed it and how often, tab-
                  separated, one line per pairing: the words in first-seen
                  order, each word's followers in the order they first followed
  --by-count      order the rows, --tsv or --pairs by count, largest first,
                  equal counts in first-seen order
  --summary       print the number of word occurrences, distinct words and
                  distinct pairs of neighbouring words
  --walk N        print N words (N at least 1): the first word of the text, then
                  each next one drawn from the words that followed the one
                  before, weighted by how often; stops early when none is drawn
  --from WORD     start the walk at WORD instead
  --seed N        start the walk's generator from N (0 to 4294967295): each seed
                  gives its own walk, the same every time; without it, seed 1
  --unicode       words are runs of letters of any script (UTF-8, or UTF-16
                  with a byte-order mark), cut by Unicode word boundaries,
                  lower-cased and normalised (NFC); without it, only A to Z,
                  the apostrophe and the hyphen make words
  -h, --help      print this help and exit
  --version       print the version and exit

Exit status: 0 on success, 2 on any error (the cause goes to standard error),
a failed write included.
)";
}
