// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/DrawExploration.h"

#include "explore/Exploration.h"
#include "explore/NoWordsNotice.h"
#include "platform/DC.h"

namespace {
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kGreyedText = RGB(200, 200, 200);

void DrawLine(CDC& dc, const CLineTable::Line& line) {
    for (const auto& word : line) {
        word->Draw(dc);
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
