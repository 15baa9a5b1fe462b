// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutlineCache.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTransform>

#include "platform/QtFont.h"

void COutlineCache::Draw(QPainter& painter, const CFont& font, QPointF topLeft,
                         std::string_view text, const QColor& colour, bool pictured) {
    Outline& outline = OutlineOf(font, text);
    const QTransform toDevice = painter.deviceTransform();
    const QPaintDevice& device = *painter.device();
    if (!toDevice.mapRect(outline.ink.translated(topLeft))
             .intersects(QRectF(0, 0, device.width(), device.height()))) {
        return;
    }
    // Only a translation or a scale can use a picture; a rotated or sheared painter fills the
    // path. The scales come from the device transform, so they include the device-pixel ratio.
    const Picture* picture = pictured && toDevice.type() <= QTransform::TxScale
                                 ? PictureOf(outline, toDevice.m11(), toDevice.m22(), colour)
                                 : nullptr;
    painter.save();
    if (picture != nullptr) {
        // The picture goes on whole device pixels, copied pixel for pixel.
        const QPointF origin = toDevice.map(topLeft);
        const qreal ratio = device.devicePixelRatio();
        // Cancels the device-pixel ratio, so that one unit is one device pixel: at a ratio of 2,
        // the scale of 0.5 brings it back to 1.
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage(origin.toPoint() + picture->offset, picture->image);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(topLeft);
        painter.fillPath(outline.path, colour);
    }
    painter.restore();
}

COutlineCache::Outline& COutlineCache::OutlineOf(const CFont& font, std::string_view text) {
    // Find may drop every outline to make room, so a reference returned here holds only until the
    // next call.
    const auto found = m_outlines.Find(font, text);
    Outline& outline = found.item;
    if (found.made) {
        // The baseline lies at the ascent, which puts the path's origin at the cell's top-left
        // corner, as Draw's translation expects.
        outline.path.addText(0, QFontMetrics(found.font).ascent(), found.font, ToQString(text));
        outline.ink = outline.path.boundingRect();
    }
    return outline;
}

const COutlineCache::Picture* COutlineCache::PictureOf(Outline& outline, qreal scaleX, qreal scaleY,
                                                       const QColor& colour) {
    for (const Picture& picture : outline.pictures) {
        if (picture.scaleX == scaleX && picture.scaleY == scaleY &&
            picture.colour == colour.rgb()) {
            return &picture;
        }
    }
    // Aligned outwards, so pixels the ink only partly touches are kept: ink from 0.4 to 9.2 takes
    // pixels 0 to 9.
    const QRect pixels = QTransform::fromScale(scaleX, scaleY).mapRect(outline.ink).toAlignedRect();
    // Multiplied in 64 bits so that huge words cannot overflow. A picture of 2048 x 2048 is
    // exactly the limit and is still kept; on null, Draw fills the outline.
    if (pixels.isEmpty() || qint64{pixels.width()} * pixels.height() > kMaxPicturePixels) {
        return nullptr;
    }
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return nullptr;
    }
    const qint64 bytes = image.sizeInBytes();
    if (m_nPictureBytes + bytes > kMaxPictureBytes) {
        // Outlines dropped with their pictures since the last count may free enough.
        m_nPictureBytes = 0;
        m_outlines.ForEach([this](Outline& other) {
            for (const Picture& picture : other.pictures) {
                m_nPictureBytes += picture.image.sizeInBytes();
            }
        });
        if (m_nPictureBytes + bytes > kMaxPictureBytes) {
            // Only pictures go, not outlines, so the caller's outline stays valid. The new picture
            // then fits: at 4 bytes a pixel the largest takes 16 MiB of the 64.
            m_outlines.ForEach([](Outline& other) { other.pictures.clear(); });
            m_nPictureBytes = 0;
        }
    }
    // A new QImage holds undefined pixels, which would show around the letters.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the scale, so the shift is in device pixels and the ink's top-left pixel lands at
    // the image's origin.
    painter.translate(-pixels.topLeft());
    painter.scale(scaleX, scaleY);
    painter.fillPath(outline.path, colour);
    painter.end();
    m_nPictureBytes += bytes;
    // The pointer holds until this outline's pictures grow or are cleared, so Draw uses it at
    // once.
    return &outline.pictures.emplace_back(
        Picture{scaleX, scaleY, colour.rgb(), pixels.topLeft(), std::move(image)});
}
