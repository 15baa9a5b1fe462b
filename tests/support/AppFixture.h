// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "support/ExplorerFixture.h"
#include "view/PelmarShuffleView.h"

// Runs the whole program in the test's own folder.
class AppTest : public ExplorerTest {
protected:
    // Runs the program's start-up and event loop; once the window is up, does what
    // `whileRunning` says and then closes the window. Returns the exit status.
    int RunApp(CPelmarShuffleApp& app, std::function<void(CMainFrame&)> whileRunning = {}) {
        QTimer::singleShot(0, [&app, whileRunning] {
            auto& frame = static_cast<CMainFrame&>(*app.MainFrame());
            if (whileRunning) {
                whileRunning(frame);
            }
            frame.close();
        });
        return app.Run();
    }

    static CPelmarShuffleView& ViewOf(CMainFrame& frame) {
        return static_cast<CPelmarShuffleView&>(*frame.GetActiveView());
    }

    static void Press(CMainFrame& frame, QKeyCombination key) {
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(frame.GetActiveView(), key.key(), key.keyboardModifiers());
    }

    static QString SettingsValue(const QString& key) {
        return QSettings(QSettings::IniFormat, QSettings::UserScope,
                         "Local AppWizard-Generated Applications", "PelmarShuffle")
            .value(key)
            .toString();
    }
};
