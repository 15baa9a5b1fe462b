#pragma once

#include <QFont>
#include <QStaticText>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // A long exploration of a large text brings ever new words; past this many, the
    // laid-out texts start afresh.
    static constexpr std::size_t kMaxTexts = 8192;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Prepared {
        QStaticText laidOut;
        qreal baselineShift;
    };
    // One face at one pixel height, and the texts laid out in it.
    struct Size {
        QFont font;
        std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>> texts;
    };

    Size& SizeOf(const CFont& font);

    std::map<std::string, std::map<int, Size>, std::less<>> m_faces;
    std::size_t m_nTexts = 0;
};
