#include "platform/TextCache.h"

#include "platform/DC.h"
#include "platform/QtSurface.h"

CTextCache::LaidOut CTextCache::Text(const CFont& font, std::string_view text) {
    Size& size = SizeOf(font);
    auto found = size.texts.find(text);
    if (found != size.texts.end()) {
        return {size.font, found->second};
    }
    if (m_nTexts == kMaxTexts) {
        for (auto& [face, sizes] : m_faces) {
            for (auto& [height, other] : sizes) {
                other.texts.clear();
            }
        }
        m_nTexts = 0;
    }
    QStaticText laidOut(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), size.font);
    ++m_nTexts;
    return {size.font, size.texts.emplace(std::string(text), std::move(laidOut)).first->second};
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
