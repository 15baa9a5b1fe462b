// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/TextRuler.h"

class CFont;

// A colour as red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}
constexpr std::uint8_t GetRValue(COLORREF colour) {
    return colour & 0xFF;
}
constexpr std::uint8_t GetGValue(COLORREF colour) {
    return (colour >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(COLORREF colour) {
    return (colour >> 16) & 0xFF;
}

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
    // Marks along text in font, where it is too long to lay out whole, for drawing a
    // part of it; none where the surface lays it out whole.
    virtual CTextRuler TextRuler(const CFont& /*font*/, std::string_view /*text*/) const {
        return {};
    }
    // Pixels from the top of font's character cell to its baseline.
    virtual int FontAscent(const CFont& font) const = 0;
    // How many pixels the glyphs of text in font may reach past its character cell on
    // any side: a slanted letter's tail, marks stacked above a letter. 0 where the ink
    // stays within the cell.
    virtual int TextOverhang(const CFont& /*font*/, std::string_view /*text*/) const { return 0; }

    virtual void FillRect(const CRect& rect, COLORREF colour) = 0;
    // Whether drawing within rect can change a pixel: false where the surface is
    // clipped to a part that rect misses.
    virtual bool RectVisible(const CRect& /*rect*/) const { return true; }
    // Draws text in font with the top-left corner of its character cell at topLeft,
    // over what is there. ruler holds text's marks in font, or none.
    virtual void TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                         const CTextRuler& ruler, COLORREF colour) = 0;
};
