// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Positions and sizes in client pixels of a window.

// A sum or difference of coordinates, computed wide and held to the int range, so
// that no run of words, however long or far it has slid, overflows.
constexpr int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

struct CSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The left and top edges belong to the rectangle, the right and bottom edges do
    // not, so a rectangle without width or height contains no point.
    constexpr bool PtInRect(CPoint point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Whether the two share a point.
    constexpr bool Overlaps(const CRect& other) const {
        return !IsRectEmpty() && !other.IsRectEmpty() && left < other.right && other.left < right &&
               top < other.bottom && other.top < bottom;
    }

    // Moves each edge outwards by dx and dy.
    constexpr void InflateRect(int dx, int dy) {
        left = SaturatedInt(std::int64_t{left} - dx);
        top = SaturatedInt(std::int64_t{top} - dy);
        right = SaturatedInt(std::int64_t{right} + dx);
        bottom = SaturatedInt(std::int64_t{bottom} + dy);
    }

    // The smallest rectangle that holds both; an empty one adds nothing.
    constexpr CRect operator|(const CRect& other) const {
        if (other.IsRectEmpty()) {
            return *this;
        }
        if (IsRectEmpty()) {
            return other;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend bool operator==(const CRect&, const CRect&) = default;
};
