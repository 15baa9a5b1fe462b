#include "platform/QtSurface.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include "platform/DC.h"

namespace {
// Text is UTF-8: the byte rule's words are ASCII, Unicode letters' are any script.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(COLORREF colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}
}  // namespace

int CQtSurface::LogPixelsY() const {
    return m_device.logicalDpiY();
}

CSize CQtSurface::TextExtent(const CFont& font, std::string_view text) const {
    const QFontMetrics metrics(ToQFont(font), &m_device);
    return {metrics.horizontalAdvance(ToQString(text)), metrics.ascent() + metrics.descent()};
}

int CQtSurface::FontAscent(const CFont& font) const {
    return QFontMetrics(ToQFont(font), &m_device).ascent();
}

void CQtSurface::FillRect(const CRect& rect, COLORREF colour) {
    if (m_pPainter != nullptr) {
        // A QRect's corners are inclusive; a CRect's right and bottom edges are not.
        m_pPainter->fillRect(
            QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
            ToQColor(colour));
    }
}

void CQtSurface::TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                         COLORREF colour) {
    if (m_pPainter == nullptr) {
        return;
    }
    // A laid-out text is placed by the top-left corner of its character cell.
    const CTextCache::LaidOut laidOut = m_cache.Text(font, text);
    m_pPainter->setFont(laidOut.font);
    m_pPainter->setPen(ToQColor(colour));
    m_pPainter->drawStaticText(QPointF(topLeft.x, topLeft.y - laidOut.baselineShift), laidOut.text);
}

QFont CQtSurface::ToQFont(const CFont& font) {
    QFont qfont(QString::fromStdString(font.Face()));
    qfont.setPixelSize(font.PixelHeight());
    qfont.setKerning(false);
    return qfont;
}
