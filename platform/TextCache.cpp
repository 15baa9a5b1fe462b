#include "platform/TextCache.h"

#include <QString>

CTextCache::LaidOut CTextCache::Text(const CFont& font, std::string_view text) {
    const auto found = m_texts.Find(font, text);
    if (found.made) {
        QStaticText& laidOut = found.item;
        laidOut.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), found.font);
    }
    return {found.font, found.item};
}
