// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontMessages.h"

#include <QSet>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string_view>

namespace {
// Qt keeps one message handler for the process, and so does this its state.
struct CFontMessages {
    // Set once PassOnce is installed; it receives the messages that PassOnce lets through.
    QtMessageHandler previous = nullptr;
    std::mutex lock;  // messages come from any thread
    QSet<QString> told;
};

CFontMessages& State() {
    static CFontMessages state;
    return state;
}

bool IsFontMessage(const QMessageLogContext& context, const QString& message) {
    // A string_view must not be built from a null pointer, so a missing category counts as an
    // empty one.
    const std::string_view category = context.category != nullptr ? context.category : "";
    return category.starts_with("qt.text.font") || category.starts_with("qt.qpa.fonts") ||
           message.contains("OpenType support missing for");
}

void PassOnce(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    CFontMessages& state = State();
    if (IsFontMessage(context, message)) {
        // One lock covers both the look and the insert, so of two threads with the same message
        // one alone passes it on. It is released before the previous handler runs.
        const std::lock_guard guard(state.lock);
        if (state.told.contains(message)) {
            return;
        }
        state.told.insert(message);
    }
    state.previous(type, context, message);
}
}  // namespace

void LimitFontMessages() {
    State().previous = qInstallMessageHandler(PassOnce);
}
