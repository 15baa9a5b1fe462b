// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/QtFont.h"
#include "platform/TextHash.h"

class QFont;
class QPaintDevice;

// The advance and the ink of each character of one font, a character (a grapheme
// cluster, in UTF-8) laid out alone the first time it is asked for: what a text too
// long to lay out whole is measured and drawn by. Fonts are set without kerning, so an
// ASCII text's advance is exactly the sum of its characters'.
class CCharMetrics {
public:
    CCharMetrics(const QFont& font, const QPaintDevice& device) : m_metrics(font, &device) {}

    // In 64ths of a pixel, as Qt lays text out.
    std::int64_t Advance(std::string_view character) { return Of(character).advance; }
    // The box of the character's ink, from its origin on the baseline.
    QRectF Ink(std::string_view character) {
        Char& found = Of(character);
        if (!found.ink) {
            found.ink = m_metrics.tightBoundingRect(ToQString(character));
        }
        return *found.ink;
    }

private:
    struct Char {
        std::int64_t advance = -1;  // -1: not measured yet
        std::optional<QRectF> ink;
    };
    // Inline for the ASCII measured already: a long text asks for each of its bytes.
    Char& Of(std::string_view character) {
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) < m_ascii.size()) {
            if (Char& ascii = m_ascii[static_cast<unsigned char>(character[0])];
                ascii.advance >= 0) {
                return ascii;
            }
        }
        return Measured(character);
    }
    Char& Measured(std::string_view character);

    QFontMetricsF m_metrics;
    std::array<Char, 128> m_ascii;
    std::unordered_map<std::string, Char, CTextHash, std::equal_to<>> m_others;
};
