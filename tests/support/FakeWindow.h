// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DC.h"
#include "platform/Wnd.h"

// A window whose surface gives exact, chosen metrics, counts what it measures and
// records what is drawn on it. Unless set otherwise, a word is 7 pixels a byte wide
// and 15 high, and every font has ascent 12.
class CFakeWindow : public CWnd {
public:
    // Holds copies of the text and face, so a record stays valid after the drawing call that made
    // it.
    struct DrawnText {
        std::string text;
        CPoint topLeft;
        int pixelHeight;
        std::string face;
        COLORREF colour;
    };

    // Keyed by text alone: a word set here keeps this extent in every font and size.
    void SetExtent(const std::string& text, CSize extent) { m_extents[text] = extent; }
    void SetAscent(int pixelHeight, int ascent) { m_ascents[pixelHeight] = ascent; }
    void SetLogPixelsY(int dpi) { m_nLogPixelsY = dpi; }

    // Each call makes a new surface, but all of them report to this window, so counts and records
    // add up across device contexts. The window must outlive them.
    std::unique_ptr<CDC> GetDC() override {
        return std::make_unique<CDC>(std::make_unique<Surface>(*this));
    }
    void PostClose() override { ++closesPosted; }

    // Counts each request, repeats of the same text included, which shows whether a caller
    // measures again. Nothing in this class sets the counters back to zero.
    int extentCalls = 0;
    int ascentCalls = 0;
    std::map<std::string, int> extentCallsByText;
    // The font of the latest measurement, of extent or ascent; drawing leaves it as it was.
    int lastPixelHeight = 0;
    std::string lastFace;
    // Texts stand in the order drawn. Fills go to a list of their own, so the order between a fill
    // and a text is not kept.
    std::vector<DrawnText> drawn;
    std::vector<CRect> filled;
    int closesPosted = 0;

private:
    class Surface : public CDrawingSurface {
    public:
        explicit Surface(CFakeWindow& window) : m_window(window) {}
        int LogPixelsY() const override { return m_window.m_nLogPixelsY; }
        // Const here covers only the surface itself; the counts change in the window through the
        // reference.
        CSize TextExtent(const CFont& font, std::string_view text) const override {
            m_window.Saw(font);
            ++m_window.extentCalls;
            ++m_window.extentCallsByText[std::string(text)];
            return m_window.ExtentOf(text);
        }
        int FontAscent(const CFont& font) const override {
            m_window.Saw(font);
            ++m_window.ascentCalls;
            // Looked up by pixel height, whatever the face.
            const auto found = m_window.m_ascents.find(font.PixelHeight());
            return found != m_window.m_ascents.end() ? found->second : 12;
        }
        void FillRect(const CRect& rect, COLORREF /*colour*/) override {
            m_window.filled.push_back(rect);
        }
        void TextOut(const CFont& font, CPoint topLeft, std::string_view text,
                     const CTextRuler& /*ruler*/, COLORREF colour) override {
            m_window.drawn.push_back(
                {std::string(text), topLeft, font.PixelHeight(), font.Face(), colour});
        }

    private:
        CFakeWindow& m_window;
    };

    void Saw(const CFont& font) {
        lastPixelHeight = font.PixelHeight();
        lastFace = font.Face();
    }
    // Without a set extent, "the" measures 21 by 15; a letter of two bytes in UTF-8 counts as 14
    // wide.
    CSize ExtentOf(std::string_view text) const {
        const auto found = m_extents.find(std::string(text));
        return found != m_extents.end() ? found->second
                                        : CSize{7 * static_cast<int>(text.size()), 15};
    }

    std::map<std::string, CSize> m_extents;
    std::map<int, int> m_ascents;
    int m_nLogPixelsY = 96;
};
