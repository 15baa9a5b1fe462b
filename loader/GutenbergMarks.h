// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The lines with which Project Gutenberg wraps a book in its header and its licence.
enum class EGutenbergMark { None, Start, End };

// Which mark line is, if any. line is one whole line, with or without its line end (LF,
// CR LF); blanks around it do not count, nor does case. A start is
// "*** START OF THE PROJECT GUTENBERG EBOOK <title> ***" (THIS for THE; EBOOK, E-BOOK,
// ETEXT or E-TEXT; any blanks between the words, none needed beside the stars), or the
// older header's last line, "*END*THE SMALL PRINT! FOR PUBLIC DOMAIN ETEXTS*...*END*"
// (EBOOKS for ETEXTS; "*END THE" too). An end is "*** END OF THE PROJECT GUTENBERG
// EBOOK <title> ***", spelled as a start is, or a line that begins
// "End of the Project Gutenberg EBook" (without "the"; any of the book's words) or
// "End of Project Gutenberg's". A mark within a line of other words is none.
EGutenbergMark GutenbergMark(std::string_view line);

// False for a line whose first byte is first when it can be no mark: a mark begins with
// a blank, a star, "End" or a UTF-8 byte-order mark.
constexpr bool MayBeGutenbergMark(unsigned char first) {
    return first == '*' || first == 'E' || first == 'e' || first == ' ' || first == '\t' ||
           first == '\r' || first == '\n' || first == '\f' || first == '\v' || first == 0xEF;
}
