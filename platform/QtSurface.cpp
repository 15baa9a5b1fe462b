// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSurface.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/DC.h"
#include "platform/QtFont.h"

namespace {
// Qt's FreeType engine renders glyphs into its glyph cache up to this many device pixels
// and no further, whatever the paint engine is told.
constexpr int kMaxCachedGlyphPixels = 64;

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

int CQtSurface::TextOverhang(const CFont& font, std::string_view text) const {
    // The glyphs' boxes as shaped, from the baseline; the cell's top is the ascent above.
    const QFontMetricsF metrics(ToQFont(font), &m_device);
    const QRectF ink = metrics.tightBoundingRect(ToQString(text)).translated(0, metrics.ascent());
    const CSize cell = TextExtent(font, text);
    const qreal overhang = std::max(
        {qreal{0}, -ink.left(), -ink.top(), ink.right() - cell.cx, ink.bottom() - cell.cy});
    return static_cast<int>(std::ceil(overhang));
}

void CQtSurface::FillRect(const CRect& rect, COLORREF colour) {
    if (m_pPainter != nullptr) {
        // A QRect's corners are inclusive; a CRect's right and bottom edges are not.
        m_pPainter->fillRect(
            QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
            ToQColor(colour));
    }
}

bool CQtSurface::RectVisible(const CRect& rect) const {
    return m_pPainter == nullptr || !m_pPainter->hasClipping() ||
           m_pPainter->clipBoundingRect().intersects(
               QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)));
}

void CQtSurface::TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                         COLORREF colour) {
    if (m_pPainter == nullptr) {
        return;
    }
    // Qt caches glyphs up to 64 device pixels, and lays a text out afresh at the device's
    // scale, where a word may end a pixel past the width measured at its logical size.
    // Laid-out texts serve an unscaled painter up to that size; outlines made at the
    // measured size, and scaled, serve the rest.
    if (m_pPainter->deviceTransform().type() > QTransform::TxTranslate ||
        font.PixelHeight() > kMaxCachedGlyphPixels) {
        m_outlines.Draw(*m_pPainter, font, QPoint(topLeft.x, topLeft.y), text, ToQColor(colour));
        return;
    }
    // A laid-out text is placed by the top-left corner of its character cell.
    const CTextCache::LaidOut laidOut = m_cache.Text(font, text);
    m_pPainter->setFont(laidOut.font);
    m_pPainter->setPen(ToQColor(colour));
    m_pPainter->drawStaticText(QPointF(topLeft.x, topLeft.y - laidOut.baselineShift), laidOut.text);
}
