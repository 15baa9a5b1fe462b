#include "platform/PaintDC.h"

#include <QImage>

#include "platform/MemDC.h"

void CPaintDC::BitBlt(const CMemDC& source) {
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.drawImage(0, 0, source.Picture());
}
