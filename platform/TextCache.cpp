// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextCache.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace {
// ASCII is all in the face itself; any other text may take glyphs from a fallback.
qreal BaselineShift(std::string_view text, const QString& qtext, const QFont& font) {
    if (std::all_of(text.begin(), text.end(), [](char byte) { return byte >= 0; })) {
        return 0;
    }
    QTextLayout layout(qtext, font);
    layout.beginLayout();
    // The line's ascent covers the fonts its glyphs really come from, fallbacks included.
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // If the line's ascent is 15 and the font's own 12, the shift is 3; CQtSurface draws the text
    // that much higher, which keeps its baseline in place.
    return line.ascent() - QFontMetricsF(font).ascent();
}
}  // namespace

CTextCache::LaidOut CTextCache::Text(const CFont& font, std::string_view text) {
    const auto found = m_texts.Find(font, text);
    Prepared& prepared = found.item;
    // Only a newly made entry is laid out; later calls reuse it.
    if (found.made) {
        const QString qtext = ToQString(text);
        prepared.laidOut.setText(qtext);
        prepared.laidOut.setTextFormat(Qt::PlainText);
        prepared.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        // Prepared for an unscaled painter and this font, which is returned for drawing.
        prepared.laidOut.prepare(QTransform(), found.font);
        prepared.baselineShift = BaselineShift(text, qtext, found.font);
    }
    return {found.font, prepared.laidOut, prepared.baselineShift};
}
