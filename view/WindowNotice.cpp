// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/WindowNotice.h"

#include <chrono>
#include <utility>

namespace {
constexpr std::chrono::milliseconds kNoticePeriod{4000};
}  // namespace

CWindowNotice::CWindowNotice(std::function<void()> changed) : m_changed(std::move(changed)) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Hide(); });
}

void CWindowNotice::Show(const QString& text, const QString& spoken) {
    m_strText = text;
    m_strSpoken = spoken;
    // Starting a running timer begins the period anew, so a second sentence gets its full four
    // seconds.
    m_timer.start(kNoticePeriod);
    m_changed();
}

void CWindowNotice::Hide() {
    m_timer.stop();
    // With no sentence showing, m_changed is not called, so hiding twice asks for no second
    // repaint.
    if (!m_strText.isEmpty()) {
        m_strText.clear();
        m_strSpoken.clear();
        m_changed();
    }
}
