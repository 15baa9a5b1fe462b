// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Journal.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {
// text with every character that Markdown could read as markup escaped.
std::string MarkdownEscaped(std::string_view text) {
    // The backslash is in the set itself, so one already in the text is doubled and still reads as
    // itself; "a_b*" becomes "a\_b\*". The set is all ASCII, so the bytes of a multi-byte UTF-8
    // character pass unchanged.
    constexpr std::string_view kMarkup = "\\`*_[]<>#+-!|~";
    std::string escaped;
    for (const char c : text) {
        if (kMarkup.find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// Only the last component of the path is shown, escaped: "/poems/my_text.txt" gives
// "my\_text.txt".
std::string FileNameOf(const std::string& path) {
    return MarkdownEscaped(std::filesystem::path(path).filename().string());
}

// "from a.txt", or where the words came from several texts, each with its words:
// "from a.txt: xx, aa; b.txt: cc".
std::string SourcesOf(const CKeptLine& line) {
    const std::vector<std::uint32_t> sources = line.Sources();
    std::string text = "from ";
    bool first = true;
    for (const std::uint32_t t : sources) {
        // A number without a path is passed over before the separator is written, so it leaves no
        // stray "; ".
        if (t >= line.texts.size()) {
            continue;
        }
        if (!first) {
            text += "; ";
        }
        first = false;
        text += FileNameOf(line.texts[t]);
        // With a single source the name says it all, so the words are not listed again.
        if (sources.size() == 1) {
            break;
        }
        const char* between = ": ";
        for (const CKeptWord& word : line.words) {
            // The binary search relies on each word's texts being ascending. A word found in
            // several texts is listed under each of them.
            if (std::binary_search(word.texts.begin(), word.texts.end(), t)) {
                text += between;
                text += MarkdownEscaped(word.text);
                between = ", ";
            }
        }
    }
    return text;
}
}  // namespace

// Every line ends in a newline, the last one too; no lines give an empty string.
std::string JournalText(const std::vector<CKeptLine>& lines) {
    std::string text;
    for (const CKeptLine& line : lines) {
        text += line.Text();
        text += '\n';
    }
    return text;
}

std::string JournalMarkdown(const CJournal& journal) {
    std::string text = "# Journal of ";
    text += FileNameOf(journal.Path());
    text += '\n';
    if (!journal.Lines().empty()) {
        text += '\n';
    }
    // Appended a piece at a time: GCC 12 misreads a chain of string sums.
    for (const CKeptLine& line : journal.Lines()) {
        // The first word carries the list marker and later ones a space, so the words form one
        // list item.
        const char* before = "- ";
        for (const CKeptWord& word : line.words) {
            text += before;
            text += MarkdownEscaped(word.text);
            before = " ";
        }
        text += "\n  - page ";
        text += std::to_string(line.page + 1);
        text += ", line ";
        text += std::to_string(line.line + 1);
        text += ", context of ";
        text += std::to_string(line.context);
        text += line.context == 1 ? " word" : " words";
        text += "\n  - ";
        text += SourcesOf(line);
        text += '\n';
    }
    return text;
}
