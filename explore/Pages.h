// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "explore/LineTable.h"

// The text is read in pages of the shown lines' size, each laid out as the first.
inline constexpr std::size_t WORDS_PER_PAGE = std::size_t{LINE_COUNT} * WORDS_PER_LINE;

// How many pages words of text fill; a text without words has one, empty.
inline int PageCount(std::size_t words) {
    return words == 0 ? 1 : static_cast<int>((words + WORDS_PER_PAGE - 1) / WORDS_PER_PAGE);
}

// Where the word at position of the text stands: its page and its line on it, from 0.
struct CPagePlace {
    int page;
    int line;
    int index;  // on the line
};
inline CPagePlace PagePlaceOf(std::size_t position) {
    const std::size_t onPage = position % WORDS_PER_PAGE;
    return {static_cast<int>(position / WORDS_PER_PAGE), static_cast<int>(onPage / WORDS_PER_LINE),
            static_cast<int>(onPage % WORDS_PER_LINE)};
}

// "page 3 of 14", pages counted from 1.
inline std::string PageOfPages(int page, int pageCount) {
    return "page " + std::to_string(page + 1) + " of " + std::to_string(pageCount);
}

// The window's title for a page of the text named name: "GPL-3 — page 3 of 14 — program".
inline std::string PageTitle(std::string_view name, int page, int pageCount,
                             std::string_view program) {
    return std::string(name) + " \u2014 " + PageOfPages(page, pageCount) + " \u2014 " +
           std::string(program);
}
