// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PictureGeometry.h"

#include <algorithm>
#include <cmath>

// Converts between picture units and window pixels by one rule: window = picture * scale + offset.
// Zoomed and Fitted choose the scale and the offset, which do not change in the conversions. The
// way to the window goes through a QTransform, while the way back divides by the scale, which must
// therefore not be zero. Rectangles are rounded outwards, so that a pixel covered in part still
// counts.
CPictureGeometry CPictureGeometry::Zoomed(double zoom) {
    return {zoom, QPointF()};
}

// The smaller ratio is the one at which both sides fit, and the space left over is halved. A
// window twice as wide as the picture and just as high gives the ratios 2 and 1, so the scale is
// 1, with half a picture width free on either side.
CPictureGeometry CPictureGeometry::Fitted(QSize window) {
    const double scale = std::min(static_cast<double>(window.width()) / PICTURE_WIDTH,
                                  static_cast<double>(window.height()) / PICTURE_HEIGHT);
    return {scale, QPointF((window.width() - PICTURE_WIDTH * scale) / 2,
                           (window.height() - PICTURE_HEIGHT * scale) / 2)};
}

QTransform CPictureGeometry::ToWindow() const {
    // Qt applies the scaling to a point first and the shift after it: with scale 2 and offset (10,
    // 0), the picture point (3, 4) lands on (16, 8).
    return QTransform::fromTranslate(m_offset.x(), m_offset.y()).scale(m_scale, m_scale);
}

CPoint CPictureGeometry::ToPicture(QPoint window) const {
    // Rounded down, not towards zero: with scale 2 and offset 10, window x 9 gives -0.5 and so -1,
    // outside the picture. A plain cast would give 0, inside it.
    return {static_cast<int>(std::floor((window.x() - m_offset.x()) / m_scale)),
            static_cast<int>(std::floor((window.y() - m_offset.y()) / m_scale))};
}

QPoint CPictureGeometry::ToWindow(CPoint picture) const {
    return ToWindow().map(QPointF(picture.x, picture.y)).toPoint();
}

CRect CPictureGeometry::ToWindow(const CRect& picture) const {
    const QRect window = ToWindow()
                             .mapRect(QRectF(QPointF(picture.left, picture.top),
                                             QPointF(picture.right, picture.bottom)))
                             .toAlignedRect();
    // QRect::right() is left + width - 1, so the far edges, which lie one past the last pixel, are
    // made from the width and height. At scale 1.5 without offset, 1 to 3 becomes 1.5 to 4.5,
    // aligned 1 to 5, and 0 to 6 once inflated.
    CRect rect{window.left(), window.top(), window.left() + window.width(),
               window.top() + window.height()};
    rect.InflateRect(1, 1);
    return rect;
}

// The near edges round down and the far ones up: with scale 2, offset 10 and a window 101 wide, x
// runs from -5 to 46 (45.5 rounded up).
CRect CPictureGeometry::WindowRect(QSize window) const {
    const CPoint topLeft = ToPicture(QPoint(0, 0));
    return {topLeft.x, topLeft.y,
            static_cast<int>(std::ceil((window.width() - m_offset.x()) / m_scale)),
            static_cast<int>(std::ceil((window.height() - m_offset.y()) / m_scale))};
}

std::vector<CRect> CPictureGeometry::Margins(QSize window) const {
    const CRect all = WindowRect(window);
    std::vector<CRect> margins;
    const auto add = [&margins](CRect rect) {
        // Drops a strip with no area, such as the left one when the picture starts at the window's
        // corner, or the right one when the window ends within the picture.
        if (rect.left < rect.right && rect.top < rect.bottom) {
            margins.push_back(rect);
        }
    };
    // The left and right strips take the full height and the other two just the picture's width
    // between them, so no two overlap.
    add({all.left, all.top, 0, all.bottom});
    add({PICTURE_WIDTH, all.top, all.right, all.bottom});
    add({0, all.top, PICTURE_WIDTH, 0});
    add({0, PICTURE_HEIGHT, PICTURE_WIDTH, all.bottom});
    return margins;
}
