// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemDC.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/QtSurface.h"

// The image and its painter, made before the surface that refers to them.
struct COffscreenPicture {
    QImage image;
    QPainter painter;
};

class COffscreenSurface final : private COffscreenPicture, public CQtSurface {
public:
    // The private base comes first in the list of bases, so image and painter also outlive the
    // surface on destruction.
    explicit COffscreenSurface(const QWidget& window)
        : CQtSurface(image, &painter), m_window(window) {}

    void Begin(const CRect* part) {
        const qreal ratio = m_window.devicePixelRatioF();
        // Rounded up so that a fraction of a device pixel at the edge is still covered: 801 wide
        // at a ratio of 1.25 is 1001.25, which makes 1002.
        const QSize size(static_cast<int>(std::ceil(m_window.width() * ratio)),
                         static_cast<int>(std::ceil(m_window.height() * ratio)));
        if (image.size() != size || image.devicePixelRatio() != ratio) {
            image = QImage(size, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            part = nullptr;  // nothing of it is drawn yet
        }
        // Dots per metre for the window's logical DPI, which QImage reads back rounded.
        const auto dotsPerMetre = [](int dpi) {
            // For 96 DPI this gives 3779.5, rounded to 3780, which converts back to 96.01 and so
            // reads as 96.
            return static_cast<int>(std::lround(dpi / 0.0254));
        };
        image.setDotsPerMeterX(dotsPerMetre(m_window.logicalDpiX()));
        image.setDotsPerMeterY(dotsPerMetre(m_window.logicalDpiY()));
        painter.begin(&image);
        if (part != nullptr) {
            // The part's right and bottom edges are exclusive while QRect's corners are inclusive:
            // left 10 and right 20 clip to columns 10 to 19.
            painter.setClipRect(
                QRect(QPoint(part->left, part->top), QPoint(part->right - 1, part->bottom - 1)));
        }
    }
    void End() { painter.end(); }
    QPainter& Painter() { return painter; }
    const QImage& Image() const { return image; }

private:
    const QWidget& m_window;
};

CMemDC::CMemDC(const QWidget& window) : CDC(std::make_unique<COffscreenSurface>(window)) {}

CMemDC::CPicture CMemDC::BeginPicture(const QTransform& toWindow, const CRect* part) {
    // Begin goes first: the painter must be active to take a transform, and the clip must be set
    // before toWindow applies, or the part would be scaled too.
    Offscreen().Begin(part);
    Offscreen().Painter().setTransform(toWindow);
    return CPicture(Offscreen());
}

CMemDC::CPicture::~CPicture() {
    m_surface.End();
}

const QImage& CMemDC::Picture() const {
    return Offscreen().Image();
}

COffscreenSurface& CMemDC::Offscreen() const {
    // The surface this object was made with.
    return static_cast<COffscreenSurface&>(Surface());
}
