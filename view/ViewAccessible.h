// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class CPelmarShuffleView;

// What assistive technology learns of the explorer view: its name, a description that
// names the keys, and as its value the words shown on the hovered line, else on the
// top line.
class CViewAccessible : public QAccessibleWidget {
public:
    explicit CViewAccessible(CPelmarShuffleView* view);

    QString text(QAccessible::Text t) const override;

    // The value: the words of the hovered line, else of the top line.
    static QString LineText(const CPelmarShuffleView& view);
    // Says what the window is and names the keys of the rows that are spoken.
    static QString KeysDescription();
    // Has Qt make this interface for every explorer view; once is enough.
    static void Install();
    // Tells assistive technology, when any listens, that type of thing changed on widget.
    static void Tell(QWidget& widget, QAccessible::Event type);
};
