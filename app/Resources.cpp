// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Resources.h"

#include "platform/CmdTarget.h"

QIcon ProgramIcon() {
    QIcon icon(":/icons/pelmarshuffle.svg");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QString(":/icons/pelmarshuffle-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

CFrameResources MainFrameResources() {
    // The keys become their commands before the view sees them. The edit keys and
    // the pane keys have no handler, so they do nothing; F1 and Escape reach the view.
    return {"PelmarShuffle",
            ProgramIcon(),
            {
                {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
                {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
                {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
                {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
                {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
                {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
                {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
                {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
                {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
                {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
                {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
                {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
                {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
            }};
}
