// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTransform>

#include "platform/DC.h"

class QImage;
class QWidget;
class COffscreenSurface;

// An off-screen surface for a window: a picture of its client area with the window's
// logical DPI and device-pixel ratio, so that text measured on the window lands on the
// picture where its extent says. A paint begins a picture, draws on it through the
// CDC services and ends it; the finished picture is then copied to the window whole.
class CMemDC final : public CDC {
public:
    explicit CMemDC(const QWidget& window);

    // A picture being drawn; it ends when this object goes, also when a paint throws.
    class CPicture {
    public:
        ~CPicture();
        CPicture(const CPicture&) = delete;
        CPicture& operator=(const CPicture&) = delete;

    private:
        friend class CMemDC;
        explicit CPicture(COffscreenSurface& surface) : m_surface(surface) {}

        COffscreenSurface& m_surface;
    };

    // Begins a picture as large as the window's client area. The image behind it is
    // kept from one paint to the next while that size and the pixel ratio hold; then,
    // given a part (window pixels), drawing is clipped to it and the rest stays as it
    // was. Drawing goes through toWindow, so a picture laid out in units of its own is
    // drawn scaled at the window's full resolution.
    [[nodiscard]] CPicture BeginPicture(const QTransform& toWindow = QTransform(),
                                        const CRect* part = nullptr);
    // The picture last ended.
    const QImage& Picture() const;

private:
    COffscreenSurface& Offscreen() const;
};
