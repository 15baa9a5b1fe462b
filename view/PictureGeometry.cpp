// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PictureGeometry.h"

#include <algorithm>
#include <cmath>

// Maps between picture units and window pixels by one rule: window = picture * scale + offset.
// Zoomed and Fitted choose the scale and offset, the ToWindow overloads apply them, and ToPicture
// and WindowRect invert them; Margins builds on WindowRect.
CPictureGeometry CPictureGeometry::Zoomed(double zoom) {
    return {zoom, QPointF(), PICTURE};
}

CPictureGeometry CPictureGeometry::Fitted(QSize window, const CRect& picture) {
    const double width = picture.right - picture.left;
    const double height = picture.bottom - picture.top;
    // The tighter side decides: 640 x 480 in a 1280 x 720 window gives min(2, 1.5) = 1.5, with
    // offset (160, 0).
    const double scale = std::min(window.width() / width, window.height() / height);
    return {scale,
            QPointF((window.width() - width * scale) / 2 - picture.left * scale,
                    (window.height() - height * scale) / 2 - picture.top * scale),
            picture};
}

QTransform CPictureGeometry::ToWindow() const {
    // Qt applies the later scale to a point first, so the offset stays in window pixels.
    return QTransform::fromTranslate(m_offset.x(), m_offset.y()).scale(m_scale, m_scale);
}

CPoint CPictureGeometry::ToPicture(QPoint window) const {
    // A plain cast would round toward zero: at scale 1.5 and offset 160, pixel 159 gives -0.67,
    // which must become -1, outside the picture, not 0.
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
    // QRect's own right() and bottom() name the last pixel inside; CRect's edges here lie one past
    // it, hence left plus width.
    CRect rect{window.left(), window.top(), window.left() + window.width(),
               window.top() + window.height()};
    rect.InflateRect(1, 1);
    return rect;
}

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
        if (rect.left < rect.right && rect.top < rect.bottom) {
            margins.push_back(rect);
        }
    };
    const CRect& p = m_picture;
    // The side strips run the full height and take the corners; the top and bottom ones span only
    // the picture's width, so none overlap.
    add({all.left, all.top, p.left, all.bottom});
    add({p.right, all.top, all.right, all.bottom});
    add({p.left, all.top, p.right, p.top});
    add({p.left, p.bottom, p.right, all.bottom});
    return margins;
}
