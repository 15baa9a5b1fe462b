// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/NoWordsNotice.h"

namespace {
// In tenths of a point, so 120 is 12 points.
constexpr int kNoticeTenths = 120;
}  // namespace

std::vector<std::string_view> NoWordsNotice(bool offerUnicode) {
    std::vector<std::string_view> lines{"This text has no words."};
    if (offerUnicode) {
        lines.insert(lines.end(), {"Its letters lie beyond A to Z. To see them as words,",
                                   "choose Unicode Letters in the right-click menu."});
    }
    return lines;
}

void DrawNoWordsNotice(CDC& dc, const CRect& client, bool offerUnicode) {
    CFont font;
    // Without the font nothing is drawn, and dc has not been touched yet.
    if (!font.CreatePointFont(kNoticeTenths, "Arial", dc)) {
        return;
    }
    const CFont previous = dc.SelectObject(font);
    const std::vector<std::string_view> lines = NoWordsNotice(offerUnicode);
    const int lineHeight = dc.GetTextExtent(lines.front()).cy;
    // Three lines of 20 in a client 100 high start (100 - 60) / 2 = 20 below its top; a notice
    // higher than the client starts above it.
    int y =
        client.top + (client.bottom - client.top - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const std::string_view line : lines) {
        dc.TextOut(client.left + (client.right - client.left - dc.GetTextExtent(line).cx) / 2, y,
                   line);
        y += lineHeight;
    }
    // The earlier font goes back before the local font is destroyed at the end of the scope.
    dc.SelectObject(previous);
}
