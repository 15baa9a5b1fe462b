// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <functional>

class QWidget;

// Makes key a shortcut of window's whole window (wherever the focus is in it) that
// runs run. The action is a child of window.
void AddWindowShortcut(QWidget& window, const QKeySequence& key, std::function<void()> run);
