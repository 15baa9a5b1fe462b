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
    m_painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.drawImage(0, 0, pixels);
}
