// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/FontTextMap.h"

class CFont;
class QPainter;

// Words drawn from outlines of their own. Qt's FreeType engine keeps glyphs up to 64
// device pixels in its glyph cache and gives larger ones only as outlines, which it
// would fetch and fill anew on every paint. Here each word's outline is made once per
// face, size and text. Where the painter only scales, a picture of the filled outline
// is kept as well, per scale and colour, since copying it is many times faster than
// filling the outline; past a size where filling is no slower, the outline is filled.
class COutlineCache {
public:
    // Draws text in font, in colour, on painter's image, with the top-left corner of its
    // character cell at topLeft and its baseline the font's ascent below: where the
    // word's measured extent and ascent put it. A word outside the image costs nothing.
    // A picture goes on whole device pixels; where text must lie exactly at topLeft, as
    // the part of a long word that is seen does, pictured is false and it is filled.
    void Draw(QPainter& painter, const CFont& font, QPointF topLeft, std::string_view text,
              const QColor& colour, bool pictured = true);

private:
    // Past this many device pixels a picture copies no faster than its outline fills.
    // Below it a word redrawn in part, as a tick redraws what overlaps the words it
    // moved, copies only that part, where a fill would rasterise the whole outline: a
    // 400-pixel word at a device-pixel ratio of 3 takes 2.4 million.
    static constexpr qint64 kMaxPicturePixels = qint64{1} << 22;
    // Past this, the pictures start afresh.
    static constexpr qint64 kMaxPictureBytes = qint64{64} << 20;
    static constexpr std::size_t kMaxOutlines = 1024;
    // An outline takes memory for each of its glyphs' curves.
    static constexpr std::size_t kMaxOutlineBytes = std::size_t{64} << 10;

    // The outline filled in one colour at one scale, and where its top-left pixel lies
    // from the device position of the character cell's top-left corner.
    struct Picture {
        qreal scaleX;
        qreal scaleY;
        QRgb colour;
        QPoint offset;
        QImage image;
    };
    struct Outline {
        QPainterPath path;  // from the cell's top-left corner
        QRectF ink;         // the path's bounds
        std::vector<Picture> pictures;
    };

    Outline& OutlineOf(const CFont& font, std::string_view text);
    // The picture of outline at this scale in colour; null where it would be too large
    // to be worth keeping.
    const Picture* PictureOf(Outline& outline, qreal scaleX, qreal scaleY, const QColor& colour);

    CFontTextMap<Outline> m_outlines{kMaxOutlines, kMaxOutlineBytes};
    qint64 m_nPictureBytes = 0;
};
