// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/JumpHistory.h"

namespace {
// Moves the top of from to the caller, with shown kept on to; none when from is empty.
std::optional<int> Move(std::vector<int>& from, std::vector<int>& to, int shown) {
    if (from.empty()) {
        return std::nullopt;
    }
    const int page = from.back();
    from.pop_back();
    to.push_back(shown);
    return page;
}
}  // namespace

void CJumpHistory::Jumped(int from, int to) {
    if (from == to) {
        return;
    }
    if (m_back.size() == MAX_JUMPS) {
        m_back.erase(m_back.begin());
    }
    m_back.push_back(from);
    m_forward.clear();
}

std::optional<int> CJumpHistory::Back(int shown) {
    return Move(m_back, m_forward, shown);
}

std::optional<int> CJumpHistory::Forward(int shown) {
    return Move(m_forward, m_back, shown);
}

void CJumpHistory::Clear() {
    m_back.clear();
    m_forward.clear();
}
