// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shortcut.h"

#include <QAction>
#include <QWidget>
#include <utility>

// The action and its connection end with window, their parent and context; the shortcut works only
// once the action is added to a widget.
void AddWindowShortcut(QWidget& window, const QKeySequence& key, std::function<void()> run) {
    auto* action = new QAction(&window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, std::move(run));
    window.addAction(action);
}
