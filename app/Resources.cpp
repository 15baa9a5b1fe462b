// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Resources.h"

#include "view/Commands.h"

QIcon ProgramIcon() {
    QIcon icon(":/icons/pelmarshuffle.svg");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QString(":/icons/pelmarshuffle-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

CFrameResources MainFrameResources() {
    // The keys become their commands before the view sees them. The edit keys and
    // the pane keys have no handler, so they do nothing.
    CFrameResources resources{"PelmarShuffle", ProgramIcon(), {}};
    for (const CKeyBinding& binding : KeyBindings(EKeyRoute::Accelerator)) {
        resources.accelerators.push_back({binding.key, binding.command});
    }
    return resources;
}
