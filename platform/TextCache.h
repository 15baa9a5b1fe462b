// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStaticText>
#include <cstddef>
#include <string_view>

#include "platform/FontTextMap.h"

class CFont;

// The Qt fonts and laid-out texts that a surface draws again and again: a repaint
// shows mostly the words of the last one, and laying text out costs far more than
// drawing it. What is drawn is exactly what an uncached font and text would draw.
class CTextCache {
public:
    // The Qt font for font, and text laid out in it.
    struct LaidOut {
        const QFont& font;
        const QStaticText& text;
        // How far the text's baseline lies below the font's: a fallback font that
        // gives glyphs the face lacks may reach higher and push it down.
        qreal baselineShift;
    };
    LaidOut Text(const CFont& font, std::string_view text);

private:
    static constexpr std::size_t kMaxTexts = 8192;
    // A laid-out text takes memory for each of its glyphs.
    static constexpr std::size_t kMaxTextBytes = std::size_t{256} << 10;

    struct Prepared {
        QStaticText laidOut;
        qreal baselineShift = 0;
    };
    CFontTextMap<Prepared> m_texts{kMaxTexts, kMaxTextBytes};
};
