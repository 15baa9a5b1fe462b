// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ReaderDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>

#include "platform/FileDialog.h"

namespace {
// Asks the reader for a text file, a page number or a word in a modal dialog and turns a cancelled
// dialog into an empty optional. The functions share no state and do not call one another. File
// names come in and go out as encoded byte strings and are decoded to QString just for the dialog.
// The constant is the least width, in pixels, of the file dialog.
constexpr int kOpenTextWidth = 800;
}  // namespace

std::optional<std::string> AskForTextFile(QWidget* parent, const QString& title,
                                          const std::string& near) {
    QFileDialog dialog(parent, title, QFileInfo(QFile::decodeName(near.c_str())).path(),
                       "Text files (*.txt and names without a dot);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    TypeFilesByName(dialog);
    // README, COPYING and the like are texts too.
    ListFiles(dialog, [](const QString& name) {
        // "notes.TXT" and "README" pass, while "notes.md" does not, nor does a name that starts
        // with a dot, such as ".profile".
        return name.endsWith(".txt", Qt::CaseInsensitive) || !name.contains('.');
    });
    // The detailed listing's columns, the size with its unit, shown whole.
    dialog.resize(std::max(dialog.width(), kOpenTextWidth), dialog.height());
    // "treeView" is the object name that Qt's own file dialog gives its detailed list. Where no
    // such child is found, the columns are left as they are.
    if (auto* details = dialog.findChild<QTreeView*>("treeView"); details != nullptr) {
        // Column 0, the file's name, keeps its own resize mode.
        for (int column = 1; column < details->header()->count(); ++column) {
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<int> AskForPage(QWidget* parent, int page, int count) {
    bool ok = false;
    // The range is 1 to count, in steps of 1, so count should be at least 1. A cancelled dialog
    // returns page again, which is why ok, not the number, tells whether the reader chose.
    const int chosen = QInputDialog::getInt(
        parent, "Go to Page", QString("Page (1 to %1):").arg(count), page, 1, count, 1, &ok);
    return ok ? std::optional(chosen) : std::nullopt;
}

std::optional<QString> AskForWord(QWidget* parent) {
    bool ok = false;
    const QString query =
        QInputDialog::getText(parent, "Find Word", "Word:", QLineEdit::Normal, QString(), &ok);
    // An empty word that was accepted comes back as an empty string, which the caller can tell
    // from a cancelled dialog.
    return ok ? std::optional(query) : std::nullopt;
}
