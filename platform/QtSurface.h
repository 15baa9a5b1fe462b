// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <map>
#include <string>
#include <utility>

#include "platform/CharMetrics.h"
#include "platform/DrawingSurface.h"
#include "platform/OutlineCache.h"
#include "platform/TextCache.h"

class QPaintDevice;
class QPainter;

// The drawing surface of a Qt paint device: a widget or an image. It measures on the
// device and draws with painter; a surface without one, as a window lends for
// measuring, draws nothing. A text too long to lay out whole (CLongText) is measured by
// its characters and drawn only where the painter can draw.
class CQtSurface : public CDrawingSurface {
public:
    explicit CQtSurface(const QPaintDevice& device, QPainter* painter = nullptr)
        : m_device(device), m_pPainter(painter) {}

    int LogPixelsY() const override;
    CSize TextExtent(const CFont& font, std::string_view text) const override;
    CTextRuler TextRuler(const CFont& font, std::string_view text) const override;
    int FontAscent(const CFont& font) const override;
    int TextOverhang(const CFont& font, std::string_view text) const override;
    void FillRect(const CRect& rect, COLORREF colour) override;
    bool RectVisible(const CRect& rect) const override;
    // Draws on an image, at every size: a word larger than the image is clipped by it.
    void TextOut(const CFont& font, CPoint topLeft, std::string_view text, const CTextRuler& ruler,
                 COLORREF colour) override;

private:
    CCharMetrics& CharsOf(const CFont& font) const;
    // The painter's device, or the part of it the painter is clipped to, in the
    // painter's own units.
    QRectF VisibleArea() const;
    // Draws all of text with its character cell's top-left corner at topLeft: a whole
    // text's on a whole pixel, a part's of a long text where the whole would put it.
    void DrawText(const CFont& font, QPointF topLeft, std::string_view text, COLORREF colour,
                  bool part = false);

    const QPaintDevice& m_device;
    QPainter* m_pPainter;
    // For drawing: words whose glyphs Qt caches, and the larger ones.
    CTextCache m_cache;
    COutlineCache m_outlines;
    // For long texts: each font's characters, by face and pixel height.
    mutable std::map<std::pair<std::string, int>, CCharMetrics> m_chars;
};
