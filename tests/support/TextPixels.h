// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cmath>

// A white image of logical pixels at a device-pixel ratio, with the logical DPI of a
// window (96), as the off-screen picture has.
inline QImage WindowImage(QSize logical, qreal ratio) {
    QImage image(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// text drawn by Qt itself, black, its baseline starting at origin. Scaled, as to an
// image of a device-pixel ratio other than 1, Qt would lay the text out afresh at the
// device's size; the program fills the outline made at the logical size, and so does
// this.
inline void DrawLikeQt(QPainter& painter, const QFont& font, QPointF origin, const QString& text) {
    if (painter.device()->devicePixelRatio() == 1) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
        return;
    }
    QPainterPath outline;
    outline.addText(origin, font, text);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
}

// How much ink, at least half dark, an image of what is expected has, and in how many
// pixels a drawn one differs from it: in any way at a device-pixel ratio of 1; scaled,
// in ink or none with no ink beside it in the other image, as a word drawn from a kept
// picture lies on the nearest whole device pixel.
struct CPixelDifference {
    int ink = 0;
    int differing = 0;
};
inline CPixelDifference ComparePixels(const QImage& drawn, const QImage& expected) {
    const auto isInk = [](QRgb pixel) { return qRed(pixel) < 128; };
    const auto inkNear = [&isInk](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.rect().contains(x + dx, y + dy) && isInk(image.pixel(x + dx, y + dy))) {
                    return true;
                }
            }
        }
        return false;
    };
    const bool exact = expected.devicePixelRatio() == 1;
    CPixelDifference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb got = drawn.pixel(x, y), want = expected.pixel(x, y);
            difference.ink += isInk(want);
            difference.differing +=
                exact ? got != want
                      : isInk(got) != isInk(want) && !inkNear(isInk(got) ? expected : drawn, x, y);
        }
    }
    return difference;
}
