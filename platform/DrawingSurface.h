#pragma once

#include <string_view>

#include "platform/Geometry.h"

class CFont;

// What a device does for the program: the one seam between the program and the
// system that renders text. The Qt layer implements it over a paint device; tests
// implement it with exact figures. A font here is always one that was created.
class CDrawingSurface {
public:
    virtual ~CDrawingSurface() = default;

    // Logical dots per inch in the vertical direction.
    virtual int LogPixelsY() const = 0;
    // Width and height in pixels of all the bytes of text in font.
    virtual CSize TextExtent(const CFont& font, std::string_view text) const = 0;
    // Pixels from the top of font's character cell to its baseline.
    virtual int FontAscent(const CFont& font) const = 0;
};
