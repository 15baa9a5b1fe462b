#pragma once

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

// A drawing surface with its selected font and text alignment. Without a created
// font selected, text measures as nothing.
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

private:
    std::unique_ptr<CDrawingSurface> m_pSurface;
    CFont m_font;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
};

inline bool CFont::CreatePointFont(int tenths, std::string_view face, const CDC& dc) {
    m_strFace = face;
    m_nPixelHeight = dc.GetLogPixelsY() * tenths / 720;
    return IsCreated();
}
