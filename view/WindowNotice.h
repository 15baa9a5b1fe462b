// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <functional>

// A sentence shown over the window for a few seconds, or until it is hidden sooner.
// changed hears each time the sentence shows or goes, to repaint.
class CWindowNotice {
public:
    explicit CWindowNotice(std::function<void()> changed);

    void Show(const QString& text);
    void Hide();
    // The sentence shown now; empty when there is none.
    const QString& Text() const { return m_strText; }

private:
    std::function<void()> m_changed;
    QString m_strText;
    QTimer m_timer;
};
