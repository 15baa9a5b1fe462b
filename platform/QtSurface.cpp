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
#include "platform/LongText.h"
#include "platform/QtFont.h"

namespace {
// Qt's FreeType engine renders glyphs into its glyph cache up to this many device pixels
// and no further, whatever the paint engine is told.
constexpr int kMaxCachedGlyphPixels = 64;

QColor ToQColor(COLORREF colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

// A text's height: its font's, whatever the text.
int CellHeight(const QFontMetrics& metrics) {
    return metrics.ascent() + metrics.descent();
}

// Whole pixels from 64ths, as Qt rounds a text's width.
int RoundedPixels(std::int64_t advance) {
    return SaturatedInt((advance + 32) / 64);
}
}  // namespace

int CQtSurface::LogPixelsY() const {
    return m_device.logicalDpiY();
}

CSize CQtSurface::TextExtent(const CFont& font, std::string_view text) const {
    const QFontMetrics metrics(ToQFont(font), &m_device);
    const int width = CLongText::IsLong(text)
                          ? RoundedPixels(CLongText(text, CharsOf(font)).Advance())
                          : metrics.horizontalAdvance(ToQString(text));
    return {width, CellHeight(metrics)};
}

CTextRuler CQtSurface::TextRuler(const CFont& font, std::string_view text) const {
    return CLongText::IsLong(text) ? CLongText(text, CharsOf(font)).Ruler() : CTextRuler{};
}

int CQtSurface::FontAscent(const CFont& font) const {
    return QFontMetrics(ToQFont(font), &m_device).ascent();
}

int CQtSurface::TextOverhang(const CFont& font, std::string_view text) const {
    // The glyphs' boxes as shaped, from the baseline; the cell's top is the ascent above.
    const QFont qfont = ToQFont(font);
    const QFontMetricsF metrics(qfont, &m_device);
    QRectF shaped;
    int width = 0;
    if (CLongText::IsLong(text)) {
        const CLongText::Inked inked = CLongText(text, CharsOf(font)).Ink();
        shaped = inked.ink;
        width = RoundedPixels(inked.advance);
    } else {
        shaped = metrics.tightBoundingRect(ToQString(text));
        width = TextExtent(font, text).cx;
    }
    const QRectF ink = shaped.translated(0, metrics.ascent());
    const int height = CellHeight(QFontMetrics(qfont, &m_device));
    const qreal overhang =
        std::max({qreal{0}, -ink.left(), -ink.top(), ink.right() - width, ink.bottom() - height});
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
                         const CTextRuler& ruler, COLORREF colour) {
    if (m_pPainter == nullptr) {
        return;
    }
    if (!CLongText::IsLong(text)) {
        DrawText(font, QPointF(topLeft.x, topLeft.y), text, colour);
        return;
    }
    // The characters that can be seen, with an em to either side, from which a
    // character's ink may yet reach in, are laid out where a whole text would put them.
    const CLongText longText(text, CharsOf(font));
    const QRectF visible = VisibleArea();
    const qreal margin = font.PixelHeight();
    // From the text's left edge, in 64ths of a pixel.
    const std::int64_t left = std::llround((visible.left() - margin - topLeft.x) * 64);
    const std::int64_t right = std::llround((visible.right() + margin - topLeft.x) * 64);
    // A text that reads from right to left begins at its right edge.
    const bool rightToLeft = longText.RightToLeft();
    const std::int64_t whole = !rightToLeft    ? 0
                               : ruler.empty() ? longText.Advance()
                                               : ruler.Advance();
    const CLongText::Part part = rightToLeft ? longText.Between(ruler, whole - right, whole - left)
                                             : longText.Between(ruler, left, right);
    if (part.begin == part.end) {
        return;
    }
    const std::int64_t partLeft = rightToLeft ? whole - part.advance - part.width : part.advance;
    DrawText(font, QPointF(topLeft.x + static_cast<qreal>(partLeft) / 64, topLeft.y),
             text.substr(part.begin, part.end - part.begin), colour, true);
}

CCharMetrics& CQtSurface::CharsOf(const CFont& font) const {
    return m_chars.try_emplace({font.Face(), font.PixelHeight()}, ToQFont(font), m_device)
        .first->second;
}

QRectF CQtSurface::VisibleArea() const {
    QRectF area = m_pPainter->deviceTransform().inverted().mapRect(
        QRectF(0, 0, m_device.width(), m_device.height()));
    if (m_pPainter->hasClipping()) {
        area = area.intersected(m_pPainter->clipBoundingRect());
    }
    return area;
}

void CQtSurface::DrawText(const CFont& font, QPointF topLeft, std::string_view text,
                          COLORREF colour, bool part) {
    // Qt caches glyphs up to 64 device pixels, and lays a text out afresh at the device's
    // scale, where a word may end a pixel past the width measured at its logical size.
    // Laid-out texts serve an unscaled painter up to that size; outlines made at the
    // measured size, and scaled, serve the rest.
    if (m_pPainter->deviceTransform().type() > QTransform::TxTranslate ||
        font.PixelHeight() > kMaxCachedGlyphPixels) {
        m_outlines.Draw(*m_pPainter, font, topLeft, text, ToQColor(colour), !part);
        return;
    }
    // A laid-out text is placed by the top-left corner of its character cell.
    const CTextCache::LaidOut laidOut = m_cache.Text(font, text);
    m_pPainter->setFont(laidOut.font);
    m_pPainter->setPen(ToQColor(colour));
    m_pPainter->drawStaticText(QPointF(topLeft.x(), topLeft.y() - laidOut.baselineShift),
                               laidOut.text);
}
