// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/DC.h"

// The Qt font for a point font: its face at its exact pixel height (Qt's own point sizes
// round where the point-font rule truncates), default weight, no kerning. Words are
// measured and drawn in this very font, so text lands where its extent says.
inline QFont ToQFont(const CFont& font) {
    QFont qfont(QString::fromStdString(font.Face()));
    qfont.setPixelSize(font.PixelHeight());
    qfont.setKerning(false);
    return qfont;
}

// Text is UTF-8: the byte rule's words are ASCII, Unicode letters' are of any script.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
