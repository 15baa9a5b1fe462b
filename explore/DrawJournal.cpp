// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/DrawJournal.h"

#include <algorithm>
#include <functional>

#include "explore/DrawExploration.h"
#include "explore/LineTable.h"
#include "explore/TextDirection.h"
#include "model/WordEntry.h"
#include "platform/DC.h"

namespace {
// A line's words from left to right as the explorer shows them: a line reads from right
// to left when its first word does, and a run against its direction reads its own way.
std::vector<const CKeptWord*> OnScreen(const CKeptLine& line) {
    std::vector<std::string_view> texts;
    for (const CKeptWord& word : line.words) {
        texts.push_back(word.text);
    }
    const bool rightToLeft = !texts.empty() && ReadsRightToLeft(texts.front());
    std::vector<std::size_t> order = OrderOnLine(texts, rightToLeft);
    if (rightToLeft) {
        std::reverse(order.begin(), order.end());
    }
    std::vector<const CKeptWord*> words;
    for (const std::size_t i : order) {
        words.push_back(&line.words[i]);
    }
    return words;
}

// Lays the lines out on dc, each word in its font selected, and hands each to place
// with the top-left corner of its cell; the picture's size.
CSize LayOut(CDC& dc, const std::vector<CKeptLine>& lines,
             const std::function<void(const CKeptWord&, CPoint)>& place) {
    int width = 0;
    int top = JOURNAL_MARGIN;
    for (const CKeptLine& line : lines) {
        int ascent = 0;
        int descent = 0;
        for (const CKeptWord& word : line.words) {
            CFont font;
            font.CreatePointFont(word.pointSize * 10, CWordEntry::Face(), dc);
            const CFont previous = dc.SelectObject(font);
            ascent = std::max(ascent, dc.GetTextAscent());
            descent = std::max(descent, dc.GetTextExtent(word.text).cy - dc.GetTextAscent());
            dc.SelectObject(previous);
        }
        const int baseline = top + ascent;
        int x = JOURNAL_MARGIN;
        for (const CKeptWord* word : OnScreen(line)) {
            CFont font;
            font.CreatePointFont(word->pointSize * 10, CWordEntry::Face(), dc);
            const CFont previous = dc.SelectObject(font);
            if (x > JOURNAL_MARGIN) {
                x += WORD_GAP;
            }
            place(*word, {x, baseline - dc.GetTextAscent()});
            x += dc.GetTextExtent(word->text).cx;
            dc.SelectObject(previous);
        }
        width = std::max(width, x + JOURNAL_MARGIN);
        top = baseline + descent + JOURNAL_LINE_GAP;
    }
    const int bottom = lines.empty() ? top : top - JOURNAL_LINE_GAP;
    return {std::max(width, 2 * JOURNAL_MARGIN), bottom + JOURNAL_MARGIN};
}
}  // namespace

CSize JournalPictureSize(CDC& dc, const std::vector<CKeptLine>& lines) {
    return LayOut(dc, lines, [](const CKeptWord&, CPoint) {});
}

void DrawJournal(CDC& dc, const std::vector<CKeptLine>& lines) {
    const CSize size = JournalPictureSize(dc, lines);
    dc.FillSolidRect({0, 0, size.cx, size.cy}, RGB(255, 255, 255));
    const unsigned align = dc.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF colour = dc.SetTextColor(TextColour(0));
    LayOut(dc, lines, [&dc](const CKeptWord& word, CPoint topLeft) {
        dc.SetTextColor(TextColour(word.colourText));
        dc.TextOut(topLeft.x, topLeft.y, word.text);
    });
    dc.SetTextColor(colour);
    dc.SetBkMode(mode);
    dc.SetTextAlign(align);
}
