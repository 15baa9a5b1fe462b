// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/DrawExploration.h"

#include "explore/Exploration.h"
#include "explore/NoWordsNotice.h"
#include "platform/DC.h"

namespace {
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kGreyedText = RGB(200, 200, 200);

// A word's cell widened on every side by a third of its height: glyphs of any script
// overhang their cell by less.
CRect InkRect(const CPlacedWord& word) {
    CRect ink = word.GetRect();
    if (ink.IsRectEmpty()) {
        return ink;
    }
    const int margin = (ink.bottom - ink.top) / 3 + 1;
    ink.InflateRect(margin, margin);
    return ink;
}

void DrawLine(CDC& dc, const CLineTable::Line& line) {
    for (const auto& word : line) {
        if (dc.RectVisible(InkRect(*word))) {
            word->Draw(dc);
        }
    }
}
}  // namespace

void DrawExploration(CDC& dc, const CExploration& exploration) {
    const CLineTable& lines = exploration.Lines();
    const bool greyOthers = exploration.Focus() && exploration.HoverLine() > -1;
    dc.SetTextColor(greyOthers ? kGreyedText : kText);
    if (exploration.Words().Entries().empty()) {
        DrawNoWordsNotice(dc, CRect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT},
                          exploration.OfferUnicode());
    }
    for (int i = 0; i < LINE_COUNT; ++i) {
        DrawLine(dc, lines[i]);
    }
    if (greyOthers) {
        dc.SetTextColor(kText);
        DrawLine(dc, lines[exploration.HoverLine()]);
    }
}

CRect ReshuffledInk(const CExploration& exploration) {
    CRect ink;
    if (exploration.Hovered() != nullptr) {
        for (const auto& word : exploration.Lines()[exploration.HoverLine()]) {
            if (word.get() != exploration.Hovered()) {
                ink = ink | InkRect(*word);
            }
        }
    }
    return ink;
}
