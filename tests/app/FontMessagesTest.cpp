// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontMessages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

namespace {

// Sends 300 rounds of the same three font messages, with a warning of the program's own in the
// first two rounds, and checks what gets through. Receive appends each message that reaches it to
// the list Received holds, so five entries are expected: each font message once and the warning
// twice.
QStringList& Received() {
    static QStringList received;
    return received;
}

void Receive(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    Received() << message;
}

Q_LOGGING_CATEGORY(lcFontTest, "qt.text.font.db")

TEST(FontMessagesTest, EachFontMessagePassesOnceAndEveryOtherMessageEachTime) {
    // Receive goes in before LimitFontMessages is called, so that it is already the current
    // handler when the limit is set up.
    qInstallMessageHandler(Receive);
    LimitFontMessages();
    for (int i = 0; i < 300; ++i) {
        qWarning("  OpenType support missing for \"Liberation Sans\", script 11");
        qCWarning(lcFontTest) << "a font warning";
        qWarning("  OpenType support missing for \"Liberation Sans\", script 24");
        if (i < 2) {
            qWarning("the program's own warning");
        }
    }
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(Received(), (QStringList{
                              "  OpenType support missing for \"Liberation Sans\", script 11",
                              "a font warning",
                              "  OpenType support missing for \"Liberation Sans\", script 24",
                              "the program's own warning",
                              "the program's own warning",
                          }));
}

}  // namespace
