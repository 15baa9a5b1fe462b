#pragma once

#include <QFont>

#include "platform/DrawingSurface.h"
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
    void FillRect(const CRect& rect, COLORREF colour) override;
    void TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                 COLORREF colour) override;

    // The Qt font for a point font: its face at its exact pixel height (Qt's own point
    // sizes round where the point-font rule truncates), default weight, no kerning.
    // Words are measured and drawn in this very font, so text lands where its extent says.
    static QFont ToQFont(const CFont& font);

private:
    const QPaintDevice& m_device;
    QPainter* m_pPainter;
    CTextCache m_cache;  // for drawing
};
