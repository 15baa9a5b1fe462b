// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/DrawExploration.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "explore/Exploration.h"
#include "explore/NoWordsNotice.h"
#include "platform/DC.h"

namespace {
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kGreyedText = RGB(200, 200, 200);
constexpr int kFoundMarkHeight = 2;
// The colours of the second to the eighth text: the Okabe-Ito hues, which readers with
// any common colour-vision deficiency tell apart, yellow darkened to read on white.
constexpr std::array<COLORREF, 7> kAddedText = {
    RGB(213, 94, 0),  RGB(0, 114, 178),  RGB(0, 158, 115), RGB(204, 121, 167),
    RGB(230, 159, 0), RGB(86, 180, 233), RGB(140, 123, 0)};
// Every later text's: no eight hues stay apart, so those texts share one, a violet
// as dark as the first text's black is not.
constexpr COLORREF kLaterText = RGB(100, 60, 160);

// A colour as light as grey is to black: on a greyed line, an added text's hue fades
// as the first text's black does.
COLORREF Greyed(COLORREF colour) {
    const auto fade = [](int channel) {
        return static_cast<std::uint8_t>(channel + (255 - channel) * 200 / 255);
    };
    return RGB(fade(GetRValue(colour)), fade(GetGValue(colour)), fade(GetBValue(colour)));
}

// Antialiasing, hinting and the rounding to device pixels move ink by less than a
// pixel each.
constexpr int kInkSlack = 2;

// Where a word's glyphs may leave ink: its cell widened by how far they reach past it.
CRect InkRect(const CPlacedWord& word) {
    CRect ink = word.GetRect();
    if (ink.IsRectEmpty()) {
        return ink;
    }
    const int margin = word.m_pEntry->GetOverhang() + kInkSlack;
    ink.InflateRect(margin, margin);
    return ink;
}

// Draws the words of line in the colour of the text each came from, the first text's
// being colour.
void DrawLine(CDC& dc, const CLineTable::Line& line, COLORREF colour) {
    for (const auto& word : line) {
        // The cell first: a whole paint then never needs to measure the ink.
        if (!dc.RectVisible(word->GetRect()) && !dc.RectVisible(InkRect(*word))) {
            continue;
        }
        if (word->m_nText == 0) {
            word->Draw(dc);
            continue;
        }
        const COLORREF added = TextColour(word->m_nText);
        dc.SetTextColor(colour == kText ? added : Greyed(added));
        word->Draw(dc);
        dc.SetTextColor(colour);
    }
}
}  // namespace

COLORREF TextColour(int text) {
    if (text == 0) {
        return kText;
    }
    return static_cast<std::size_t>(text) <= kAddedText.size()
               ? kAddedText[static_cast<std::size_t>(text - 1)]
               : kLaterText;
}

void DrawExploration(CDC& dc, const CExploration& exploration) {
    const CLineTable& lines = exploration.Lines();
    const bool greyOthers = exploration.Focus() && exploration.HoverLine() > -1;
    const COLORREF others = greyOthers ? kGreyedText : kText;
    dc.SetTextColor(others);
    if (exploration.Words().Entries().empty()) {
        DrawNoWordsNotice(dc, CRect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT},
                          exploration.OfferUnicode());
    }
    for (int i = 0; i < LINE_COUNT; ++i) {
        DrawLine(dc, lines[i], others);
    }
    if (greyOthers) {
        dc.SetTextColor(kText);
        DrawLine(dc, lines[exploration.HoverLine()], kText);
    }
    if (exploration.FoundMarked()) {
        // Underlined along the bottom of its cell, below the letters' descent.
        const CRect cell = exploration.Hovered()->GetRect();
        dc.FillSolidRect(CRect{cell.left, cell.bottom - kFoundMarkHeight, cell.right, cell.bottom},
                         kText);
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

CRect ShownInk(const CExploration& exploration) {
    CRect ink{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
    for (int i = 0; i < LINE_COUNT; ++i) {
        for (const auto& word : exploration.Lines()[i]) {
            ink = ink | InkRect(*word);
        }
    }
    return ink;
}
