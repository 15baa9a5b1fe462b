// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QContextMenuEvent>
#include <QKeyCombination>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

    // Opens the view's context menu, as the right button does.
    static void RightClick(CMainFrame& frame) {
        QWidget* view = frame.GetActiveView();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                                view->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view, &click);
    }
    static QStringList MenuTexts(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts.append(action->text());
        }
        return texts;
    }
    static QAction* ActionNamed(const QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }

    // The shown text's words, in the order first read.
    static std::vector<std::string> Texts(CMainFrame& frame) {
        std::vector<std::string> texts;
        for (const auto& entry : ViewOf(frame).Words().Entries()) {
            texts.emplace_back(entry->Text());
        }
        return texts;
    }

    // Reads a whole file.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
