// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialog.h"

#include <QFileSystemModel>

CFileDialog::CFileDialog(bool openFileDialog, QWidget* parent)
    : QFileDialog(parent, openFileDialog ? "Open" : "Save As", QString(), "All Files (*.*)") {
    setAcceptMode(openFileDialog ? AcceptOpen : AcceptSave);
    if (openFileDialog) {
        setFileMode(ExistingFile);
    } else {
        selectFile("Untitled");
    }
    ShowEveryFile();
    // Choosing the filter again applies its pattern again.
    connect(this, &QFileDialog::filterSelected, this, &CFileDialog::ShowEveryFile);
}

void CFileDialog::ShowEveryFile() {
    if (auto* model = findChild<QFileSystemModel*>()) {
        model->setNameFilters({});
    }
}
