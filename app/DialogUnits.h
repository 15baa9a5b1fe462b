// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// Dialog layouts are given in dialog units: 1.5 pixels across and 1.625 down.
inline QSize DialogUnits(int width, int height) {
    return {static_cast<int>(std::lround(width * 1.5)),
            static_cast<int>(std::lround(height * 1.625))};
}

inline QRect DialogUnits(int x, int y, int width, int height) {
    return {
        QPoint(static_cast<int>(std::lround(x * 1.5)), static_cast<int>(std::lround(y * 1.625))),
        DialogUnits(width, height)};
}
