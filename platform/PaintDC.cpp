// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaintDC.h"

#include <QImage>
#include <QTransform>

#include "platform/MemDC.h"

void CPaintDC::BitBlt(const CMemDC& source) {
    // In device pixels, one to one: given a picture of its own ratio, Qt would take
    // its general path for a scaled image, many times slower at a ratio other than 2.
    const QImage& picture = source.Picture();
    const QImage pixels(picture.constBits(), picture.width(), picture.height(),
                        picture.bytesPerLine(), picture.format());
    const qreal ratio = m_painter.device()->devicePixelRatio();
    const QRect part = QRectF(QPointF(m_rcPaint.left, m_rcPaint.top) * ratio,
                              QPointF(m_rcPaint.right, m_rcPaint.bottom) * ratio)
                           .toAlignedRect()
                           .intersected(pixels.rect());
    m_painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.drawImage(part.topLeft(), pixels, part);
}

void CPaintDC::DrawNotice(const QString& text) {
    constexpr int kMargin = 8;
    m_painter.resetTransform();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Without a transform the painter draws in logical pixels; its viewport is in the
    // device's.
    const QRect window(
        QPoint(0, 0),
        (QSizeF(m_painter.viewport().size()) / m_painter.device()->devicePixelRatio()).toSize());
    const QRect textRect = m_painter.fontMetrics()
                               .boundingRect(window.adjusted(3 * kMargin, 0, -3 * kMargin, 0),
                                             Qt::AlignHCenter | Qt::TextWordWrap, text)
                               .adjusted(-kMargin, -kMargin / 2, kMargin, kMargin / 2);
    const QRect box = textRect.translated(0, window.bottom() - kMargin - textRect.bottom());
    m_painter.fillRect(box, Qt::black);
    m_painter.setPen(Qt::white);
    m_painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}
