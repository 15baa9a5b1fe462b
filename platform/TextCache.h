#pragma once

#include <QFont>
#include <QStaticText>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

class CFont;

// The Qt fonts and laid-out texts that a surface draws again and again: a repaint
// shows mostly the words of the last one, and laying text out costs far more than
// drawing it. What is drawn is exactly what an uncached font and text would draw.
class CTextCache {
public:
    const QFont& Font(const CFont& font);
    // text laid out in font.
    const QStaticText& Text(const CFont& font, std::string_view text);

private:
    // A long exploration of a large text brings ever new words; past this many, the
    // laid-out texts start afresh.
    static constexpr std::size_t kMaxTexts = 8192;

    std::map<std::tuple<std::string, int>, QFont> m_fonts;
    std::map<std::tuple<std::string, int, std::string>, QStaticText, std::less<>> m_texts;
};
