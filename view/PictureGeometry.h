// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSize>
#include <QTransform>
#include <vector>

#include "explore/DrawExploration.h"
#include "platform/Geometry.h"

// Where the picture lies in a window: scaled by a zoom from the window's top-left
// corner, or as large as the window holds and centred in it.
class CPictureGeometry {
public:
    static CPictureGeometry Zoomed(double zoom);
    static CPictureGeometry Fitted(QSize window);

    double Scale() const { return m_scale; }
    QTransform ToWindow() const;
    // The picture point under a window pixel.
    CPoint ToPicture(QPoint window) const;
    QPoint ToWindow(CPoint picture) const;
    // The window pixels that a picture rectangle touches, and one more on every side.
    CRect ToWindow(const CRect& picture) const;
    // The whole window, in picture units, reaching as far as any pixel of it.
    CRect WindowRect(QSize window) const;
    // The parts of the window outside the picture, in picture units.
    std::vector<CRect> Margins(QSize window) const;

private:
    CPictureGeometry(double scale, QPointF offset) : m_scale(scale), m_offset(offset) {}

    double m_scale;
    QPointF m_offset;  // of the picture's origin, in window pixels
};
