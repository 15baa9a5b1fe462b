// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The pages the reader jumped from and back, as a browser keeps them: a jump (a find,
// a page asked for by number, the first or last page) can be gone back over and then
// forward again; a step from page to page is no jump and is not kept. A new jump drops
// what lay forward. Holds at most MAX_JUMPS pages, forgetting the oldest.
class CJumpHistory {
public:
    static constexpr std::size_t MAX_JUMPS = 100;

    // The reader jumped from page from to page to; nothing when they are the same.
    void Jumped(int from, int to);
    // The page to show in place of shown going back or forward; none when there is
    // nowhere to go. shown is kept for the way back again.
    std::optional<int> Back(int shown);
    std::optional<int> Forward(int shown);
    bool CanGoBack() const { return !m_back.empty(); }
    bool CanGoForward() const { return !m_forward.empty(); }
    // A new text: no way back or forward.
    void Clear();

private:
    std::vector<int> m_back;     // the newest last
    std::vector<int> m_forward;  // the nearest last
};
