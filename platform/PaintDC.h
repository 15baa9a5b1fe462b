// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QWidget>

class CMemDC;

// The surface a window paints on while it handles a paint: nothing is drawn on it
// but finished pictures, copied whole.
class CPaintDC {
public:
    explicit CPaintDC(QWidget& window) : m_painter(&window) {}

    // Copies the picture of source to the window's top-left corner, pixel for pixel.
    void BitBlt(const CMemDC& source);
    // Draws a short notice over the window's bottom edge, on the window alone: it is
    // no part of the picture.
    void DrawNotice(const QString& text);

private:
    QPainter m_painter;
};
