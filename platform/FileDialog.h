// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <functional>

// The framework's Open and Save As dialogs: one filter, captioned "All Files (*.*)",
// that lists every file, those without a dot in their name too (Qt would read the
// pattern literally).
class CFileDialog : public QFileDialog {
public:
    CFileDialog(bool openFileDialog, QWidget* parent);
};

// Has dialog tell files apart by their names alone, never by their contents: reading a
// special file that looks regular, such as /proc/kmsg, can block for good, and the
// dialog reads the files a typed name reaches on the user-interface thread. Qt's own
// dialog shows its detailed listing's columns whole too.
void ShowFilesByName(QFileDialog& dialog);

// Has dialog list, under its first filter, the folders and the files whose names
// `first` accepts, and under any other filter every file. Qt's own patterns are set
// aside, for no pattern names a file without a dot.
void ListFiles(QFileDialog& dialog, std::function<bool(const QString& name)> first);
