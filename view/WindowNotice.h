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

    // spoken, where given, is what a screen reader hears in its place.
    void Show(const QString& text, const QString& spoken = {});
    void Hide();
    // The sentence shown now; empty when there is none.
    const QString& Text() const { return m_strText; }
    const QString& Spoken() const { return m_strSpoken.isEmpty() ? m_strText : m_strSpoken; }

private:
    std::function<void()> m_changed;
    QString m_strText;
    QString m_strSpoken;
    QTimer m_timer;
};
