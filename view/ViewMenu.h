// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class CPelmarShuffleView;
class QMenu;

// Fills menu with the view's menu, made from the command record: the commands that
// have a label, in its order, with their shortcuts, checked and enabled as view
// stands. Each item sends its command through view's routing.
void FillViewMenu(QMenu& menu, CPelmarShuffleView& view);

// Where a menu asked for from the keyboard shows: at the hovered word, within the
// window, else at the window's centre; in screen pixels.
QPoint KeyboardMenuPoint(const CPelmarShuffleView& view);
