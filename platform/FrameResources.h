// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <vector>

// A key that becomes a command before the view sees it.
struct CAccelerator {
    QKeySequence key;
    unsigned command;
};

// What a main frame is made with: its title, icon and accelerator table.
struct CFrameResources {
    QString title;
    QIcon icon;
    std::vector<CAccelerator> accelerators;
};
