// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CharMetrics.h"

#include <cmath>

#include "platform/QtFont.h"

// Looks a character up, by its byte value in the ASCII array or else in the map, and measures its
// advance when the slot has none yet.
CCharMetrics::Char& CCharMetrics::Measured(std::string_view character) {
    Char* found = nullptr;
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < m_ascii.size()) {
        found = &m_ascii[static_cast<unsigned char>(character[0])];
    } else if (auto known = m_others.find(character); known != m_others.end()) {
        found = &known->second;
    } else {
        // A map node stays put when the map grows, so references returned earlier remain valid.
        found = &m_others.try_emplace(std::string(character)).first->second;
    }
    if (found->advance < 0) {
        // Qt's advances are whole 64ths of a pixel.
        found->advance = std::llround(m_metrics.horizontalAdvance(ToQString(character)) * 64);
    }
    return *found;
}
