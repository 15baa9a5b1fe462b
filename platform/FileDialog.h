// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// The framework's Open and Save As dialogs: one filter, captioned "All Files (*.*)",
// that lists every file, those without a dot in their name too (Qt would read the
// pattern literally).
class CFileDialog : public QFileDialog {
public:
    CFileDialog(bool openFileDialog, QWidget* parent);

private:
    void ShowEveryFile();
};
