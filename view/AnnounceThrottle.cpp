// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AnnounceThrottle.h"

#include <QTimerEvent>

// Announces a first change at once, then gathers those made while the timer runs into one
// announcement per interval.
void CAnnounceThrottle::Changed() {
    if (m_timer.isActive()) {
        m_bPending = true;
        return;
    }
    m_announce();
    m_timer.start(static_cast<int>(m_interval.count()), this);
}

void CAnnounceThrottle::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (m_bPending) {
        // Cleared before the call, so a change made during m_announce stays pending.
        m_bPending = false;
        m_announce();
    } else {
        m_timer.stop();
    }
}
