// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "explore/Clusters.h"
#include "explore/ReadOptionArgs.h"
#include "loader/ReadWords.h"
#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"
#include "model/WordTable.h"
#include "words/WordsError.h"

namespace {

// A whole number from least to most; else an error that says option needs what.
std::uint64_t ParseWhole(std::string_view option, std::string_view text, std::uint64_t least,
                         std::string_view what, std::uint64_t most = UINT64_MAX) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // is refused, not read as 12. An empty text, a sign, a leading space or a number beyond 64
    // bits fails as well.
    if (error != std::errc{} || end != text.data() + text.size() || number < least ||
        number > most) {
        throw CWordsError(std::string(option) + " needs " + std::string(what) + ", not '" +
                          std::string(text) + "'");
    }
    return number;
}

// A word given on the command line, made as the text's words are.
std::string FoldWord(std::string word, bool unicode) {
    // The Unicode branch returns a new string; the other lowers the by-value copy in place, so the
    // caller's word stays as it was.
    if (unicode) {
        return UnicodeWordFromUtf8(word);
    }
    MakeLower(word);
    return word;
}

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    // The 32-bit type sets the upper limit: 4294967295 is read, while 4294967296 makes from_chars
    // report an error, so no range test is needed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw CWordsError("--seed needs a whole number from 0 to 4294967295, not '" +
                          std::string(text) + "'");
    }
    return seed;
}

// These outputs share two treatments: --csv changes the form of their table instead of being an
// output itself, and a clash that involves one gets the longer message in SetOutput.
bool IsMeasure(EWordsOutput output) {
    return output == EWordsOutput::Collocates || output == EWordsOutput::Clusters ||
           output == EWordsOutput::Keyness || output == EWordsOutput::ListTexts;
}

void SetOutput(CWordsOptions& options, EWordsOutput output) {
    // Rows stands for "nothing chosen yet", so a second choice is refused even if it repeats the
    // first, as in --tsv --tsv. An output must therefore be set through here, except where the
    // parser returns at once or has just tested for Rows.
    if (options.m_output != EWordsOutput::Rows) {
        throw CWordsError(
            IsMeasure(output) || IsMeasure(options.m_output)
                ? "one of --tsv, --pairs, --summary, --walk, --page, --contexts, --collocates, "
                  "--clusters, --keyness and --list-texts at a time"
                : "--tsv, --pairs, --summary, --walk, --page, --contexts and --csv cannot be "
                  "combined");
    }
    options.m_output = output;
}

// A word given on the command line for option, which the text's rule must keep whole
// (else it is most likely a FILE's name, its word left out), made as the text's words
// are.
std::string OneWord(std::string_view option, const std::string& word, EWordRule rule) {
    const bool unicode = rule == EWordRule::Unicode;
    // The word is cut as a text would be, and the result must be exactly one word equal to the
    // folded input. Without --unicode, "x.txt" is cut at the point, so it does not match and is
    // refused.
    if (WordsOf(word, rule) != std::vector{FoldWord(word, unicode)}) {
        throw CWordsError(std::string(option) + " needs a word, not '" + word + "'");
    }
    return FoldWord(word, unicode);
}

// What --contexts looks for, told by its form: "a phrase" in double quotes, /a regular
// expression/ between slashes, a wildcard with * or ?, else a word.
void ParseContextsQuery(CWordsOptions& options) {
    // query is a reference to m_strWord, so it changes when m_strWord is assigned below. That is
    // why the error message, which quotes what was typed, is built before any branch runs.
    const std::string& query = options.m_strWord;
    const EWordRule rule = options.m_read.rule;
    const auto between = [&query](char mark) {
        // The length test keeps a lone quote or slash from counting as both the opening and the
        // closing mark; such a query falls through to the later branches.
        return query.size() >= 2 && query.front() == mark && query.back() == mark;
    };
    const std::string allowed =
        "--contexts needs a word, a \"phrase\" in double quotes, a wildcard (* any letters, "
        "? one) or an ICU /regular expression/ between slashes, not '" +
        query + "'";
    if (between('"')) {
        options.m_query = EContextsQuery::Phrase;
        // The phrase is kept as a list of words cut by the text's rule. Quotes around nothing that
        // makes a word leave the list empty, which is refused.
        options.m_phrase = WordsOf(query.substr(1, query.size() - 2), rule);
        if (options.m_phrase.empty()) {
            throw CWordsError(allowed);
        }
    } else if (between('/')) {
        options.m_query = EContextsQuery::Regex;
        // The slashes go, but the expression is not folded as a word is, since changing letters
        // could change its meaning: \S and \s are opposites.
        options.m_strWord = query.substr(1, query.size() - 2);
        try {
            // The pattern is built for its exception alone and then dropped, so a faulty
            // expression is reported here, before any text is read.
            CWordPattern::Regex(options.m_strWord);
        } catch (const CPatternError& error) {
            throw CWordsError(allowed + " (" + error.what() + ")");
        }
    } else if (query.find_first_of("*?") != std::string::npos) {
        options.m_query = EContextsQuery::Wildcard;
        options.m_strWord = FoldWord(query, rule == EWordRule::Unicode);
    } else {
        options.m_strWord = OneWord("--contexts", query, rule);
    }
}

EMatchSort ParseSort(std::string_view text) {
    constexpr std::pair<std::string_view, EMatchSort> kSorts[] = {
        {"L1", EMatchSort::L1}, {"L2", EMatchSort::L2}, {"L3", EMatchSort::L3},
        {"R1", EMatchSort::R1}, {"R2", EMatchSort::R2}, {"R3", EMatchSort::R3}};
    // Names match exactly, capitals included: "l1" is refused. A new key needs a row in the table
    // and a place in the message.
    for (const auto& [name, sort] : kSorts) {
        if (text == name) {
            return sort;
        }
    }
    throw CWordsError("--sort needs L1, L2, L3, R1, R2 or R3, not '" + std::string(text) + "'");
}

ECollocateMeasure ParseMeasure(std::string_view text) {
    constexpr std::pair<std::string_view, ECollocateMeasure> kMeasures[] = {
        {"mi", ECollocateMeasure::MI},
        {"t", ECollocateMeasure::T},
        {"ll", ECollocateMeasure::LogLikelihood},
        {"count", ECollocateMeasure::Count}};
    // As with the sort keys, the spelling must match exactly, so "MI" is refused.
    for (const auto& [name, measure] : kMeasures) {
        if (text == name) {
            return measure;
        }
    }
    throw CWordsError("--by needs mi, t, ll or count, not '" + std::string(text) + "'");
}

}  // namespace

// The arguments are first read from left to right, with words stored as typed; then options that
// depend on each other are checked, and last the words are folded. The order matters because
// --unicode or the output may come after an option that depends on it.
CWordsOptions ParseOptions(std::span<const std::string_view> args) {
    CWordsOptions options;
    CReadOptionArgs read;
    std::vector<std::string> paths;
    bool onlyFiles = false;
    bool hasWidth = false;
    bool csv = false;
    // The options of one output that are given, by name, to tell when it is not.
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A lone "-" is a FILE, and after "--" everything is, so a file named --tsv can be given
        // as "-- --tsv".
        if (onlyFiles || arg == "-" || !arg.starts_with('-')) {
            // Standard input can be read to its end once, so a second "-" would have nothing left
            // to give.
            if (arg == "-" && std::find(paths.begin(), paths.end(), "-") != paths.end()) {
                throw CWordsError("standard input (-) can be given only once");
            }
            paths.emplace_back(arg);
            continue;
        }
        // Shared options are tried before the "=" is split off, so ReadSharedOption sees the
        // argument whole. What it collects in read is used after the loop.
        if (ReadSharedOption(args, i, read)) {
            continue;
        }
        // "--walk N" and "--walk=N" alike.
        std::optional<std::string_view> value;
        // The split is at the first "=", so --from=a=b has the value "a=b". --walk= has an empty
        // value, not a missing one: it does not take the next argument, and ParseWhole refuses it.
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // The branches below read *value without a test, so an option that uses its value must be
        // listed here.
        const bool takesValue = arg == "--walk" || arg == "--from" || arg == "--seed" ||
                                arg == "--page" || arg == "--contexts" || arg == "--width" ||
                                arg == "--collocates" || arg == "--span" || arg == "--min" ||
                                arg == "--by" || arg == "--clusters" || arg == "--with" ||
                                arg == "--keyness" || arg == "--sort" || arg == "--stop-words";
        if (value && !takesValue) {
            throw CWordsError("option '" + std::string(arg) + "' takes no value");
        }
        if (takesValue && !value) {
            if (i + 1 == args.size()) {
                throw CWordsError("option '" + std::string(arg) + "' needs a value");
            }
            // The next argument is taken whatever it looks like, a leading hyphen included, and
            // ++i keeps the loop from reading it again as an option or FILE.
            value = args[++i];
        }
        // Help and version return at once: later arguments are not read and the checks after the
        // loop are skipped. An error further left is still raised first, as in --walk 0 --help.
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
            options.m_nWalkLength = ParseWhole(arg, *value, 1, "a positive whole number of words");
        } else if (arg == "--from") {
            // Kept as typed, since the rule that folds it is known after the loop.
            options.m_from = *value;
        } else if (arg == "--seed") {
            options.m_seed = ParseSeed(*value);
        } else if (arg == "--page") {
            SetOutput(options, EWordsOutput::Page);
            options.m_nPage = ParseWhole(arg, *value, 1, "a page number from 1");
        } else if (arg == "--contexts") {
            SetOutput(options, EWordsOutput::Contexts);
            options.m_strWord = *value;
        } else if (arg == "--width") {
            options.m_nWidth = ParseWhole(arg, *value, 0, "a whole number of words");
            // A width of 0 is allowed, so the number alone could not tell whether --width was
            // given.
            hasWidth = true;
        } else if (arg == "--csv") {
            // Held back until the loop ends, because its meaning depends on the output, which may
            // come later.
            csv = true;
        } else if (arg == "--collocates") {
            SetOutput(options, EWordsOutput::Collocates);
            options.m_strWord = *value;
        } else if (arg == "--span") {
            // The range is checked before the cast, so the value fits an int. The message spells
            // the limits out and must change along with MIN_SPAN and MAX_SPAN.
            options.m_nSpan = static_cast<int>(ParseWhole(
                arg, *value, MIN_SPAN, "a whole number of words from 1 to 10", MAX_SPAN));
            // given holds views into args, not copies, so the text behind args must last until the
            // checks below are done.
            given.push_back(arg);
        } else if (arg == "--min") {
            // The limit of UINT32_MAX makes the cast lossless; a larger number is refused, not
            // wrapped to a small one.
            options.m_nMinimum = static_cast<std::uint32_t>(
                ParseWhole(arg, *value, 1, "a whole number from 1", UINT32_MAX));
            given.push_back(arg);
        } else if (arg == "--by") {
            options.m_measure = ParseMeasure(*value);
            given.push_back(arg);
        } else if (arg == "--clusters") {
            SetOutput(options, EWordsOutput::Clusters);
            options.m_nClusterWords = static_cast<int>(
                ParseWhole(arg, *value, MIN_CLUSTER_WORDS, "a whole number of words from 2 to 5",
                           MAX_CLUSTER_WORDS));
        } else if (arg == "--with") {
            options.m_with = *value;
            given.push_back(arg);
        } else if (arg == "--keyness") {
            SetOutput(options, EWordsOutput::Keyness);
            // The text's number is stored from 0, so "1" becomes 0; the lower limit of 1 keeps the
            // subtraction from wrapping. The upper limit is checked in WriteMeasure, against the
            // texts loaded.
            options.m_keyTarget =
                *value == "added"
                    ? ADDED_TEXTS
                    : static_cast<std::size_t>(
                          ParseWhole(arg, *value, 1, "a text's number from 1, or added") - 1);
        } else if (arg == "--list-texts") {
            SetOutput(options, EWordsOutput::ListTexts);
        } else if (arg == "--sort") {
            options.m_sort = ParseSort(*value);
            given.push_back(arg);
        } else if (arg == "--stop-words") {
            options.m_stopWords = *value;
            given.push_back(arg);
        } else {
            throw CWordsError("unknown option '" + std::string(arg) + "' (see --help)");
        }
    }
    // Alone, --csv is an output; with a measure it sets the form of that table. With any other
    // output, SetOutput is called for its error, since m_output is no longer Rows.
    if (csv) {
        if (options.m_output == EWordsOutput::Rows) {
            options.m_output = EWordsOutput::Csv;
        } else if (IsMeasure(options.m_output)) {
            options.m_bCsv = true;
        } else {
            SetOutput(options, EWordsOutput::Csv);
        }
    }
    // Which output each option of the measures belongs to.
    const auto needs = [&](std::string_view option, std::initializer_list<EWordsOutput> outputs,
                           std::string_view names) {
        // An option passes if it was not given or if the output is in its list. This runs after
        // --csv is settled, so m_output is final.
        if (std::find(given.begin(), given.end(), option) != given.end() &&
            std::find(outputs.begin(), outputs.end(), options.m_output) == outputs.end()) {
            throw CWordsError(std::string(option) + " needs " + std::string(names));
        }
    };
    needs("--span", {EWordsOutput::Collocates}, "--collocates");
    needs("--by", {EWordsOutput::Collocates}, "--collocates");
    needs("--min", {EWordsOutput::Collocates, EWordsOutput::Clusters},
          "--collocates or --clusters");
    needs("--with", {EWordsOutput::Clusters}, "--clusters");
    needs("--sort", {EWordsOutput::Contexts}, "--contexts");
    needs("--stop-words", {EWordsOutput::Collocates, EWordsOutput::Clusters, EWordsOutput::Keyness},
          "--collocates, --clusters or --keyness");
    // These two are optionals and show by themselves whether they were given; --context needs the
    // flag that came with the shared options.
    if (options.m_from && options.m_output != EWordsOutput::Walk) {
        throw CWordsError("--from needs --walk");
    }
    if (options.m_seed && options.m_output != EWordsOutput::Walk) {
        throw CWordsError("--seed needs --walk");
    }
    if (read.contextGiven && options.m_output != EWordsOutput::Walk) {
        throw CWordsError("--context needs --walk");
    }
    if (paths.size() > CWordTable::MAX_TEXTS) {
        throw CWordsError("at most " + std::to_string(CWordTable::MAX_TEXTS) +
                          " FILEs make one model, not " + std::to_string(paths.size()));
    }
    // With no FILE given, m_paths keeps the default it was made with.
    if (!paths.empty()) {
        options.m_paths = std::move(paths);
    }
    if (hasWidth && options.m_output != EWordsOutput::Contexts) {
        throw CWordsError("--width needs --contexts");
    }
    // --csv has by now turned Rows into Csv, so --csv --by-count is refused here in either order.
    if (options.m_bByCount && options.m_output != EWordsOutput::Rows &&
        options.m_output != EWordsOutput::Tsv && options.m_output != EWordsOutput::Pairs) {
        throw CWordsError(
            "--by-count orders the rows, --tsv or --pairs, not --summary, --walk, "
            "--page, --contexts or --csv");
    }
    // read.options is moved from here on, so the rule is taken from options.m_read.
    options.m_read = std::move(read.options);
    const bool unicode = options.m_read.rule == EWordRule::Unicode;
    if (options.m_from) {
        // The start word is folded to match the table's words but not checked to be a single word,
        // as --with is below.
        options.m_from = FoldWord(*options.m_from, unicode);
    }
    if (options.m_output == EWordsOutput::Contexts) {
        ParseContextsQuery(options);
    } else if (options.m_output == EWordsOutput::Collocates) {
        options.m_strWord = OneWord("--collocates", options.m_strWord, options.m_read.rule);
    } else {
        // Of the options, --contexts and --collocates set m_strWord, so here it still holds its
        // default.
        options.m_strWord = FoldWord(options.m_strWord, unicode);
    }
    if (options.m_with) {
        // The checks above let --with through for --clusters alone.
        options.m_with = OneWord("--with", *options.m_with, options.m_read.rule);
    }
    return options;
}

std::string UsageText() {
    // The raw string ends at the first closing bracket followed by a double quote, so the help
    // text must not hold that pair. Limits such as 8 FILEs, spans of 1 to 10 and clusters of 2 to
    // 5 words are plain text here and must follow their constants by hand. The 18 passed to
    // EncodingUsage is the width of "  --encoding NAME ", the column where the other descriptions
    // start.
    return R"(Usage: pelmarshuffle-words [--unicode] [--encoding NAME] [--whole]
                           [--tsv | --pairs | --summary
                           | --walk N [--from WORD] [--seed N] [--context N]
                           | --page N | --contexts WORD [--width N] [--sort KEY]
                           | --collocates WORD [--span N] [--min N] [--by M]
                           | --clusters N [--min N] [--with WORD]
                           | --keyness K|added | --list-texts]
                           [--stop-words FILE|auto] [--csv] [--by-count]
                           [FILE...]
Reads FILE (default Pelmar.txt; - reads standard input; a named pipe, /dev/stdin
or /dev/fd/N is read to its end), cuts it into words as PelmarShuffle does and
prints what its word model holds. Up to 8 FILEs make one model, no pairing of
words crossing from one file into the next: --page and --contexts read the
first FILE's words, and --tsv gains a column of the files each word occurs in
(1,3: the first and the third).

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
  --context N     draw each next word of the walk from the words that followed
                  its last N words (1, 2 or 3; default 1) wherever they stood
                  together, or, where they never had a follower, its last N-1,
                  down to the last word alone
  --page N        print the words of page N (from 1) as the window shows
                  them: 440 words a page, one line per line of 20 words
  --contexts WORD print every occurrence of WORD in its context, in text
                  order: "page P, line L: words before [word] words after";
                  WORD may be a "phrase" in double quotes, a wildcard (* any
                  letters, ? one: 'lov*') or an ICU /regular expression/
                  between slashes, each matched against whole words
  --sort KEY      order the contexts by the word 1 to 3 places left of the
                  match (L1, L2, L3) or right of it (R1, R2, R3), then in text
                  order
  --width N       words either side of the word with --contexts (default 8)
  --csv           print the table of Words and Contexts as CSV (RFC 4180):
                  word, count, share in percent (four decimals), distinct
                  words before and after, largest count first; with
                  --collocates, --clusters, --keyness or --list-texts, prints
                  that table as CSV instead of tab-separated
  --collocates WORD
                  print the words within --span words of WORD in one FILE:
                  word, together (how often in those windows), count, and MI,
                  T and log-likelihood (four decimals), tab-separated after a
                  header, the largest --by first
  --span N        words either side of WORD (1 to 10, default 5)
  --by M          order the collocates by mi, t, ll (the default) or count
  --min N         list collocates found, or clusters counted, at least N times
                  (default 2)
  --clusters N    print the runs of N words (2 to 5) within one FILE that
                  recur, with their counts, the commonest first
  --with WORD     only the clusters that hold WORD
  --keyness K     print each word's count in FILE number K and in the other
                  FILEs and the log-likelihood of the difference, negative
                  where FILE K uses the word less, the largest first; with
                  added, every FILE after the first against the first
  --list-texts    print each FILE's number, path, words and distinct words
  --stop-words FILE|auto
                  leave out of collocates, clusters and keyness the words of
                  FILE (one a line), or with auto the 50 most frequent words
  --unicode       words are runs of letters of any script (UTF-8, or UTF-16
                  with a byte-order mark), cut by Unicode word boundaries,
                  lower-cased and normalised (NFC); without it, only A to Z,
                  the apostrophe and the hyphen make words
  --encoding NAME )" +
           EncodingUsage(18, " (without it, as the text's byte-order mark or bytes tell)") +
           R"(  --whole         read each FILE whole: without it, a Project Gutenberg book
                  is read between its start and end lines, without its header
                  and licence
  -h, --help      print this help and exit
  --version       print the version and exit

Exit status: 0 on success, 2 on any error (the cause goes to standard error),
a failed write included.
)";
}
