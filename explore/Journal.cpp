// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Journal.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {
// text with every character that Markdown could read as markup escaped.
std::string MarkdownEscaped(std::string_view text) {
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

std::string FileNameOf(const std::string& path) {
    return MarkdownEscaped(std::filesystem::path(path).filename().string());
}

// "from a.txt", or where the words came from several texts, each with its words:
// "from a.txt: xx, aa; b.txt: cc".
std::string SourcesOf(const CKeptLine& line) {
    const std::uint32_t sources = line.Sources();
    std::string text = "from ";
    bool first = true;
    for (std::size_t t = 0; t < line.texts.size(); ++t) {
        if ((sources & (1U << t)) == 0) {
            continue;
        }
        if (!first) {
            text += "; ";
        }
        first = false;
        text += FileNameOf(line.texts[t]);
        if (sources == (1U << t)) {
            break;
        }
        std::string words;
        for (const CKeptWord& word : line.words) {
            if ((word.texts & (1U << t)) != 0) {
                words += (words.empty() ? "" : ", ") + MarkdownEscaped(word.text);
            }
        }
        text += ": " + words;
    }
    return text;
}
}  // namespace

bool CJournal::Remove(std::vector<std::size_t> rows) {
    std::ranges::sort(rows, std::greater{});
    const auto [end, last] = std::ranges::unique(rows);
    rows.erase(end, last);
    bool removed = false;
    for (const std::size_t row : rows) {
        if (row < m_lines.size()) {
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(row));
            removed = true;
        }
    }
    return removed;
}

bool CJournal::Move(std::size_t row, int by) {
    if (row >= m_lines.size() || (by < 0 && row == 0) || (by > 0 && row + 1 >= m_lines.size()) ||
        (by != -1 && by != 1)) {
        return false;
    }
    std::swap(m_lines[row], m_lines[by < 0 ? row - 1 : row + 1]);
    return true;
}

std::string JournalText(const std::vector<CKeptLine>& lines) {
    std::string text;
    for (const CKeptLine& line : lines) {
        text += line.Text() + '\n';
    }
    return text;
}

std::string JournalMarkdown(const CJournal& journal) {
    std::string text = "# Journal of " + FileNameOf(journal.Path()) + "\n";
    if (!journal.Lines().empty()) {
        text += '\n';
    }
    for (const CKeptLine& line : journal.Lines()) {
        std::string words;
        for (const CKeptWord& word : line.words) {
            words += (words.empty() ? "" : " ") + MarkdownEscaped(word.text);
        }
        text += "- " + words + "\n  - page " + std::to_string(line.page + 1) + ", line " +
                std::to_string(line.line + 1) + ", context of " + std::to_string(line.context) +
                (line.context == 1 ? " word" : " words") + "\n  - " + SourcesOf(line) + "\n";
    }
    return text;
}
