// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

class CDC;

// A point font: a face at a size given in tenths of a point, made for one surface.
class CFont {
public:
    // The pixel height is trunc(dpiY * tenths / 720) for the surface's vertical DPI.
    // A size that comes to no pixel at all makes no font.
    bool CreatePointFont(int tenths, std::string_view face, const CDC& dc);

    bool IsCreated() const { return m_nPixelHeight > 0; }
    const std::string& Face() const { return m_strFace; }
    int PixelHeight() const { return m_nPixelHeight; }

private:
    std::string m_strFace;
    int m_nPixelHeight = 0;
};

inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_NOUPDATECP = 0;

// Background modes: whether text output first fills its character cell.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// A drawing surface with its selected font, text alignment, text colour and
// background mode. Without a created font selected, text measures and draws as nothing.
class CDC {
public:
    explicit CDC(std::unique_ptr<CDrawingSurface> surface) : m_pSurface(std::move(surface)) {}

    int GetLogPixelsY() const { return m_pSurface->LogPixelsY(); }

    // Returns the previous alignment.
    unsigned SetTextAlign(unsigned align) { return std::exchange(m_nTextAlign, align); }

    // Selects a copy of font and returns the font selected before: one that was
    // never created when there was none.
    CFont SelectObject(CFont font) { return std::exchange(m_font, std::move(font)); }

    CSize GetTextExtent(std::string_view text) const {
        return m_font.IsCreated() ? m_pSurface->TextExtent(m_font, text) : CSize{};
    }
    int GetTextAscent() const { return m_font.IsCreated() ? m_pSurface->FontAscent(m_font) : 0; }
    CTextRuler GetTextRuler(std::string_view text) const {
        return m_font.IsCreated() ? m_pSurface->TextRuler(m_font, text) : CTextRuler{};
    }
    int GetTextOverhang(std::string_view text) const {
        return m_font.IsCreated() ? m_pSurface->TextOverhang(m_font, text) : 0;
    }

    // Each returns the previous value.
    COLORREF SetTextColor(COLORREF colour) { return std::exchange(m_crTextColor, colour); }
    int SetBkMode(int mode) { return std::exchange(m_nBkMode, mode); }
    int GetBkMode() const { return m_nBkMode; }
    unsigned GetTextAlign() const { return m_nTextAlign; }
    const CFont& GetCurrentFont() const { return m_font; }

    void FillSolidRect(const CRect& rect, COLORREF colour) { m_pSurface->FillRect(rect, colour); }
    bool RectVisible(const CRect& rect) const { return m_pSurface->RectVisible(rect); }

    // Draws text in the selected font and text colour with its character cell's
    // top-left corner at (x, y). An opaque background fills the cell white first. A long
    // text's ruler (GetTextRuler) spares the surface going over it to find the part to draw.
    void TextOut(int x, int y, std::string_view text, const CTextRuler& ruler = {}) {
        if (!m_font.IsCreated()) {
            return;
        }
        if (m_nBkMode == OPAQUE) {
            const CSize extent = GetTextExtent(text);
            FillSolidRect({x, y, SaturatedInt(std::int64_t{x} + extent.cx),
                           SaturatedInt(std::int64_t{y} + extent.cy)},
                          kBkColor);
        }
        m_pSurface->TextOut(m_font, {x, y}, text, ruler, m_crTextColor);
    }

protected:
    CDrawingSurface& Surface() const { return *m_pSurface; }

private:
    static constexpr COLORREF kBkColor = RGB(255, 255, 255);

    std::unique_ptr<CDrawingSurface> m_pSurface;
    CFont m_font;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    COLORREF m_crTextColor = RGB(0, 0, 0);
    int m_nBkMode = OPAQUE;
};

inline bool CFont::CreatePointFont(int tenths, std::string_view face, const CDC& dc) {
    m_strFace = face;
    m_nPixelHeight = dc.GetLogPixelsY() * tenths / 720;
    return IsCreated();
}
