#include "platform/TextCache.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

#include "platform/DC.h"
#include "platform/QtSurface.h"

namespace {
// ASCII is all in the face itself; any other text may take glyphs from a fallback.
qreal BaselineShift(std::string_view text, const QString& qtext, const QFont& font) {
    if (std::all_of(text.begin(), text.end(), [](char byte) { return byte >= 0; })) {
        return 0;
    }
    QTextLayout layout(qtext, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.ascent() - QFontMetricsF(font).ascent();
}
}  // namespace

CTextCache::LaidOut CTextCache::Text(const CFont& font, std::string_view text) {
    Size& size = SizeOf(font);
    auto found = size.texts.find(text);
    if (found != size.texts.end()) {
        return {size.font, found->second.laidOut, found->second.baselineShift};
    }
    if (m_nTexts == kMaxTexts) {
        for (auto& [face, sizes] : m_faces) {
            for (auto& [height, other] : sizes) {
                other.texts.clear();
            }
        }
        m_nTexts = 0;
    }
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStaticText laidOut(qtext);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), size.font);
    ++m_nTexts;
    const Prepared& added =
        size.texts
            .emplace(std::string(text),
                     Prepared{std::move(laidOut), BaselineShift(text, qtext, size.font)})
            .first->second;
    return {size.font, added.laidOut, added.baselineShift};
}

CTextCache::Size& CTextCache::SizeOf(const CFont& font) {
    auto face = m_faces.find(font.Face());
    if (face == m_faces.end()) {
        face = m_faces.emplace(font.Face(), std::map<int, Size>()).first;
    }
    auto size = face->second.find(font.PixelHeight());
    if (size == face->second.end()) {
        size = face->second.emplace(font.PixelHeight(), Size{CQtSurface::ToQFont(font), {}}).first;
    }
    return size->second;
}
