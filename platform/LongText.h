// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/TextRuler.h"

class CCharMetrics;

// A text too long to lay out whole. Laying text out costs ever more the longer it is,
// while a window shows no more of it than a line holds. So such a text is measured by
// its characters' own advances, each character a grapheme cluster, and only the part
// of it that can be seen is laid out and drawn. Words up to a few hundred characters
// stay short and are laid out whole.
class CLongText {
public:
    // Past this many bytes, laying a text out takes a millisecond or more.
    static constexpr std::size_t kMinBytes = 1024;
    static bool IsLong(std::string_view text) { return text.size() >= kMinBytes; }

    // text is UTF-8; chars, those of the font it is in.
    CLongText(std::string_view text, CCharMetrics& chars) : m_text(text), m_chars(chars) {}

    // The sum of the characters' advances, in 64ths of a pixel.
    std::int64_t Advance() const;
    // Marks along the text, a few kilobytes apart.
    CTextRuler Ruler() const;
    // Where the text's ink may lie, from the start of its first character on the baseline:
    // every character's ink box, laid out alone, wherever in the text it stands; with the
    // text's advance, as Advance has it.
    struct Inked {
        QRectF ink;
        std::int64_t advance = 0;
    };
    Inked Ink() const;
    // Whether the text reads from right to left, as its first letter of a direction does.
    bool RightToLeft() const;

    // Characters of the text, from its byte begin to end: the advance of all the text
    // before them, in reading order, and their own, in 64ths of a pixel.
    struct Part {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::int64_t advance = 0;
        std::int64_t width = 0;
    };
    // The characters whose advances lie within [from, to), counted in reading order
    // from the text's start, and those that straddle its ends. It goes over the text
    // from the mark of ruler before from: from its start without marks.
    Part Between(const CTextRuler& ruler, std::int64_t from, std::int64_t to) const;

private:
    // Calls visit(begin, end) for each character from byte from, a character's first,
    // in order, until visit returns false.
    template <class Visit>
    void ForEachChar(std::size_t from, Visit visit) const;

    std::string_view m_text;
    CCharMetrics& m_chars;
};
