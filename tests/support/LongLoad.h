// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

// A text far longer than any test reads, a terabyte of NULs stored as a hole: its
// load goes on until it is cancelled.
inline void WriteEndlessText(const std::filesystem::path& path) {
    std::ofstream{path};
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
}

// The loading progress window, when one shows.
inline QProgressDialog* ShownProgress() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(window);
            progress != nullptr && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

inline QProgressDialog* WaitForProgress() {
    QProgressDialog* progress = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&progress] { return (progress = ShownProgress()) != nullptr; }));
    return progress;
}

// Once the progress window shows, runs check on it and then presses its Cancel, as a
// reader does; for loads that run before the test gets control back.
class CancelWhenProgressShows {
public:
    explicit CancelWhenProgressShows(std::function<void(QProgressDialog&)> check = {})
        : m_check(std::move(check)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QProgressDialog* progress = ShownProgress(); progress != nullptr) {
                m_timer.stop();
                if (m_check) {
                    m_check(*progress);
                }
                progress->findChild<QPushButton*>()->click();
                m_bCancelled = true;
            }
        });
        m_timer.start(10);
    }
    bool Cancelled() const { return m_bCancelled; }

private:
    std::function<void(QProgressDialog&)> m_check;
    QTimer m_timer;
    bool m_bCancelled = false;
};
