// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/Geometry.h"

class CMemDC;

// The surface a window paints on while it handles a paint: nothing is drawn on it
// but finished pictures.
class CPaintDC {
public:
    // A paint of the part of window in rcPaint (window pixels), which may be all of it.
    CPaintDC(QWidget& window, const CRect& rcPaint) : m_painter(&window), m_rcPaint(rcPaint) {}

    // The part of the window that this paint is to draw.
    const CRect& PaintRect() const { return m_rcPaint; }
    // Copies the part to paint of source's picture to the window, whose top-left corner
    // the picture's is, pixel for pixel.
    void BitBlt(const CMemDC& source);
    // Draws a short notice over the window's bottom edge, on the window alone: it is
    // no part of the picture.
    void DrawNotice(const QString& text);

private:
    QPainter m_painter;
    CRect m_rcPaint;
};
