// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ReaderDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "platform/FileDialog.h"

std::optional<std::string> AskForTextFile(QWidget* parent, const QString& title,
                                          const std::string& near) {
    QFileDialog dialog(parent, title, QFileInfo(QFile::decodeName(near.c_str())).path(),
                       "Text files (*.txt and names without a dot);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    ShowFilesByName(dialog);
    // README, COPYING and the like are texts too.
    ListFiles(dialog, [](const QString& name) {
        return name.endsWith(".txt", Qt::CaseInsensitive) || !name.contains('.');
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<int> AskForPage(QWidget* parent, int page, int count) {
    bool ok = false;
    // Any number can be typed whole: a spin box held to count would drop the digit that
    // passes it, and 99 of 13 would read as 9.
    const int chosen =
        QInputDialog::getInt(parent, "Go to Page", QString("Page (1 to %1):").arg(count), page, 1,
                             std::numeric_limits<int>::max(), 1, &ok);
    return ok ? std::optional(std::min(chosen, count)) : std::nullopt;
}

std::optional<QString> AskForWord(QWidget* parent) {
    bool ok = false;
    const QString query =
        QInputDialog::getText(parent, "Find Word", "Word:", QLineEdit::Normal, QString(), &ok);
    // An empty word that was accepted comes back as an empty string, which the caller can tell
    // from a cancelled dialog.
    return ok ? std::optional(query) : std::nullopt;
}
