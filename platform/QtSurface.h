#pragma once

#include <QFont>

#include "platform/DrawingSurface.h"

class QPaintDevice;

// The drawing surface of a Qt paint device: a widget or an image.
class CQtSurface final : public CDrawingSurface {
public:
    explicit CQtSurface(const QPaintDevice& device) : m_device(device) {}

    int LogPixelsY() const override;
    CSize TextExtent(const CFont& font, std::string_view text) const override;
    int FontAscent(const CFont& font) const override;

    // The Qt font for a point font: its face at its exact pixel height (Qt's own point
    // sizes round where the point-font rule truncates), default weight, no kerning.
    static QFont ToQFont(const CFont& font);

private:
    const QPaintDevice& m_device;
};
