// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSize>
#include <QTransform>
#include <vector>

#include "explore/DrawExploration.h"
#include "platform/Geometry.h"

// Where the picture lies in a window: scaled by a zoom from the window's top-left
// corner, or as large as the window holds and centred in it. The picture is the
// 640 x 480 units the lines are laid out in, or, to show words that reach past them,
// any rectangle of those units.
class CPictureGeometry {
public:
    static constexpr CRect PICTURE{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};

    static CPictureGeometry Zoomed(double zoom);
    static CPictureGeometry Fitted(QSize window, const CRect& picture = PICTURE);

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
    CPictureGeometry(double scale, QPointF offset, const CRect& picture)
        : m_scale(scale), m_offset(offset), m_picture(picture) {}

    double m_scale;
    QPointF m_offset;  // of the picture units' origin, in window pixels
    CRect m_picture;
};
