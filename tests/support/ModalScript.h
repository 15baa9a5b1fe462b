// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Answers the modal dialogs and pop-up menus that show, in order: each step gets the
// next window that appears and should close it. Counts the windows it answered.
class ModalScript {
public:
    using Step = std::function<void(QWidget&)>;

    explicit ModalScript(std::deque<Step> steps) : m_steps(std::move(steps)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(10);
    }

    int answered = 0;
    bool Done() const { return m_steps.empty(); }

private:
    void Poll() {
        QWidget* shown = QApplication::activePopupWidget();
        if (shown == nullptr) {
            shown = QApplication::activeModalWidget();
        }
        // A window answered before may be active again once a box it opened has closed.
        if (shown == nullptr || m_steps.empty() ||
            std::find(m_answered.begin(), m_answered.end(), shown) != m_answered.end()) {
            return;
        }
        m_answered.emplace_back(shown);
        // From a timer of its own: a step may open the next window, whose modal loop
        // must find this poll free to answer it.
        QTimer::singleShot(1, shown, [step = std::move(m_steps.front()), shown] { step(*shown); });
        m_steps.pop_front();
        ++answered;
    }

    std::deque<Step> m_steps;
    std::vector<QPointer<QWidget>> m_answered;
    QTimer m_timer;
};

// Steps for the windows met most: a warning message box of the program, answered
// with OK, and a file dialog in which a name is typed and accepted.
inline ModalScript::Step ExpectMessage(QString text) {
    return [text](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        ASSERT_NE(box, nullptr) << shown.metaObject()->className() << " "
                                << shown.windowTitle().toStdString();
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->windowTitle(), "PelmarShuffle");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    };
}

inline ModalScript::Step ChooseFile(QString title, QString name) {
    return [title, name](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), title);
        // Typed into the name field, as a user does.
        auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nameField, nullptr);
        nameField->setText(QDir::current().absoluteFilePath(name));
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    };
}

// Answers the question whether to replace a file with Yes.
inline ModalScript::Step ReplaceIt() {
    return [](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("replace")) << box->text().toStdString();
        box->button(QMessageBox::Yes)->click();
    };
}

// For a window that should not show at all.
inline ModalScript::Step Unexpected() {
    return [](QWidget& shown) {
        ADD_FAILURE() << "a window showed: " << shown.windowTitle().toStdString();
        shown.close();
    };
}
