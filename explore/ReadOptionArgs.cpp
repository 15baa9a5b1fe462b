// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/ReadOptionArgs.h"

#include <algorithm>

#include "loader/TextEncoding.h"

namespace {

// One shared option: its name; for one that takes a value, what the value is, for
// the message when it is missing (else empty); and how it reads the value.
struct CSharedOption {
    std::string_view name;
    std::string_view needs;
    void (*read)(std::string_view value, CReadOptionArgs& given);
};

// Sets the rule alone, so an encoding already given stays.
void ReadUnicode(std::string_view /*value*/, CReadOptionArgs& given) {
    given.options.rule = EWordRule::Unicode;
}

void ReadEncoding(std::string_view name, CReadOptionArgs& given) {
    const std::string_view known = KnownEncoding(name);
    // Checked before anything is stored, so an unknown name leaves given as it was.
    if (known.empty()) {
        throw CReadOptionError("unknown encoding '" + std::string(name) +
                               "'; the known ones are: " + KnownEncodingList());
    }
    given.options.encoding = known;
    given.options.rule = EWordRule::Unicode;
}

void ReadWhole(std::string_view /*value*/, CReadOptionArgs& given) {
    given.options.whole = true;
}

static_assert(MAX_CONTEXT_WORDS == 3, "the messages below name the contexts");

void ReadContext(std::string_view words, CReadOptionArgs& given) {
    if (words != "1" && words != "2" && words != "3") {
        throw CReadOptionError("--context takes 1, 2 or 3");
    }
    // The check above leaves a single digit, so '2' - '0' gives 2. Forms such as "02" have been
    // refused.
    given.options.context = words[0] - '0';
    given.contextGiven = true;
}

// A new shared option is a row here and a field of CReadOptionArgs.
constexpr CSharedOption kSharedOptions[] = {
    {"--unicode", {}, ReadUnicode},
    {"--encoding", "the name of an encoding", ReadEncoding},
    {"--context", "a number of words: 1, 2 or 3", ReadContext},
    {"--whole", {}, ReadWhole},
};

constexpr std::size_t kUsageWidth = 80;

}  // namespace

bool ReadSharedOption(std::span<const std::string_view> args, std::size_t& at,
                      CReadOptionArgs& given) {
    const std::string_view arg = args[at];
    const std::size_t equals = arg.find('=');
    // Without '=', equals is npos and substr returns the whole argument.
    const std::string_view name = arg.substr(0, equals);
    const auto* option = std::find_if(std::begin(kSharedOptions), std::end(kSharedOptions),
                                      [name](const CSharedOption& o) { return o.name == name; });
    if (option == std::end(kSharedOptions)) {
        return false;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
        if (option->needs.empty()) {
            throw CReadOptionError("option '" + std::string(name) + "' takes no value");
        }
        // "--context=" passes an empty value on, which ReadContext refuses; the next argument is
        // not taken in its place.
        value = arg.substr(equals + 1);
    } else if (!option->needs.empty()) {
        if (at + 1 == args.size()) {
            throw CReadOptionError("option '" + std::string(name) + "' needs " +
                                   std::string(option->needs));
        }
        // Moves at onto the value, so that a caller stepping on by one does not read it again as
        // an option. This happens before the value is read, so at has moved even when the reader
        // raises.
        value = args[++at];
    }
    option->read(value, given);
    return true;
}

std::string EncodingUsage(std::size_t column, std::string_view more) {
    const std::string text =
        "Unicode letters, with the text read in the encoding NAME: " + KnownEncodingList() +
        std::string(more);
    std::string filled;
    std::size_t width = column;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        // A series, "ISO-8859-1 to -11", stays on one line.
        if (std::string_view(text).substr(end).starts_with(" to ")) {
            // Skips the four characters of " to " and goes on to the end of the next word, so the
            // two ends of the series are measured and placed as one piece.
            end = std::min(text.find(' ', end + 4), text.size());
        }
        const std::size_t length = end - start;
        // A width above column means the line already holds a piece. One too long for any line is
        // therefore placed without an empty line before it. From width 70, a piece of 9 just fits,
        // as 70 + 1 + 9 = 80, and one of 10 starts a new line.
        if (width > column && width + 1 + length > kUsageWidth) {
            filled += '\n' + std::string(column, ' ');
            width = column;
        } else if (width > column) {
            filled += ' ';
            ++width;
        }
        filled.append(text, start, length);
        width += length;
        // Steps over the space, which is written anew only between pieces on one line. After the
        // last piece, start is past the text's size and the loop ends.
        start = end + 1;
    }
    return filled + '\n';
}
