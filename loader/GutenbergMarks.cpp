// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/GutenbergMarks.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What of a line is still to be read, compared without regard to case.
class CLineRest {
public:
    explicit CLineRest(std::string_view line) : m_rest(line) {
        // A UTF-8 byte-order mark may stand before a text's first line.
        if (m_rest.starts_with("\xEF\xBB\xBF")) {
            m_rest.remove_prefix(3);
        }
        while (!m_rest.empty() && IsBlank(m_rest.front())) {
            m_rest.remove_prefix(1);
        }
        while (!m_rest.empty() && IsBlank(m_rest.back())) {
            m_rest.remove_suffix(1);
        }
    }

    // Takes text (upper case) where the rest begins with it, after any blanks.
    bool Take(std::string_view text) {
        std::string_view rest = m_rest;
        while (!rest.empty() && IsBlank(rest.front())) {
            rest.remove_prefix(1);
        }
        if (rest.size() < text.size() ||
            !std::equal(text.begin(), text.end(), rest.begin(),
                        [](char want, char got) { return want == Upper(got); })) {
            return false;
        }
        m_rest = rest.substr(text.size());
        return true;
    }
    // Takes the first of texts that the rest begins with.
    bool TakeAny(std::initializer_list<std::string_view> texts) {
        return std::ranges::any_of(texts, [this](std::string_view text) { return Take(text); });
    }
    // Takes words, one after another, each after any blanks.
    bool TakeWords(std::initializer_list<std::string_view> words) {
        return std::ranges::all_of(words, [this](std::string_view word) { return Take(word); });
    }
    // Takes text (upper case) from the end of the rest.
    bool TakeLast(std::string_view text) {
        if (m_rest.size() < text.size() ||
            !std::equal(text.begin(), text.end(), m_rest.end() - static_cast<long>(text.size()),
                        [](char want, char got) { return want == Upper(got); })) {
            return false;
        }
        m_rest.remove_suffix(text.size());
        return true;
    }

private:
    std::string_view m_rest;
};

// "START" or "END", then "OF THE PROJECT GUTENBERG EBOOK" as the marks spell it, the
// book's word ending there or before what is not a letter.
bool TakeOfTheBook(CLineRest& line) {
    return line.TakeWords({"OF"}) && line.TakeAny({"THE", "THIS"}) &&
           line.TakeWords({"PROJECT", "GUTENBERG"}) &&
           line.TakeAny({"EBOOK", "E-BOOK", "ETEXT", "E-TEXT"});
}

// "*** START OF THE PROJECT GUTENBERG EBOOK ... ***" with word for START.
bool IsStarred(std::string_view text, std::string_view word) {
    CLineRest line(text);
    return line.Take("***") && line.TakeLast("***") && line.Take(word) && TakeOfTheBook(line);
}

bool IsOldStart(std::string_view text) {
    CLineRest line(text);
    if (!line.Take("*END")) {
        return false;
    }
    line.Take("*");  // "*END*THE" and "*END THE" alike
    return line.TakeWords({"THE", "SMALL", "PRINT!", "FOR", "PUBLIC", "DOMAIN"}) &&
           line.TakeAny({"ETEXTS", "EBOOKS"}) && line.TakeLast("*END*");
}

bool IsPlainEnd(std::string_view text) {
    CLineRest line(text);
    if (!line.TakeWords({"END", "OF"})) {
        return false;
    }
    const bool the = line.Take("THE");
    return line.TakeWords({"PROJECT", "GUTENBERG"}) &&
           ((!the && line.Take("'S")) || line.TakeAny({"EBOOK", "E-BOOK", "ETEXT", "E-TEXT"}));
}

}  // namespace

EGutenbergMark GutenbergMark(std::string_view line) {
    if (IsStarred(line, "START") || IsOldStart(line)) {
        return EGutenbergMark::Start;
    }
    if (IsStarred(line, "END") || IsPlainEnd(line)) {
        return EGutenbergMark::End;
    }
    return EGutenbergMark::None;
}
