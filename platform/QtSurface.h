// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "platform/DrawingSurface.h"
#include "platform/OutlineCache.h"
#include "platform/TextCache.h"

class QPaintDevice;
class QPainter;

// The drawing surface of a Qt paint device: a widget or an image. It measures on the
// device and draws with painter; a surface without one, as a window lends for
// measuring, draws nothing.
class CQtSurface : public CDrawingSurface {
public:
    explicit CQtSurface(const QPaintDevice& device, QPainter* painter = nullptr)
        : m_device(device), m_pPainter(painter) {}

    int LogPixelsY() const override;
    CSize TextExtent(const CFont& font, std::string_view text) const override;
    int FontAscent(const CFont& font) const override;
    int TextOverhang(const CFont& font, std::string_view text) const override;
    void FillRect(const CRect& rect, COLORREF colour) override;
    bool RectVisible(const CRect& rect) const override;
    // Draws on an image, at every size: a word larger than the image is clipped by it.
    void TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                 COLORREF colour) override;

private:
    const QPaintDevice& m_device;
    QPainter* m_pPainter;
    // For drawing: words whose glyphs Qt caches, and the larger ones.
    CTextCache m_cache;
    COutlineCache m_outlines;
};
