#include "platform/TextCache.h"

#include "platform/DC.h"
#include "platform/QtSurface.h"

const QFont& CTextCache::Font(const CFont& font) {
    auto key = std::make_tuple(font.Face(), font.PixelHeight());
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        found = m_fonts.emplace(std::move(key), CQtSurface::ToQFont(font)).first;
    }
    return found->second;
}

const QStaticText& CTextCache::Text(const CFont& font, std::string_view text) {
    auto found =
        m_texts.find(std::make_tuple(std::string_view(font.Face()), font.PixelHeight(), text));
    if (found == m_texts.end()) {
        if (m_texts.size() == kMaxTexts) {
            m_texts.clear();
        }
        QStaticText laidOut(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), Font(font));
        found = m_texts
                    .emplace(std::make_tuple(font.Face(), font.PixelHeight(), std::string(text)),
                             std::move(laidOut))
                    .first;
    }
    return found->second;
}
