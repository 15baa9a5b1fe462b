// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <chrono>
#include <functional>

// Passes changes on at most once an interval: the first at once, those that follow
// within the interval as one at its end. A listener such as a screen reader is told
// of every change without being flooded by them.
class CAnnounceThrottle : public QObject {
public:
    CAnnounceThrottle(std::chrono::milliseconds interval, std::function<void()> announce)
        : m_interval(interval), m_announce(std::move(announce)) {}

    void Changed();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::chrono::milliseconds m_interval;
    std::function<void()> m_announce;
    QBasicTimer m_timer;
    bool m_bPending = false;
};
