// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextLocator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <utility>

#include "platform/FileDialog.h"
#include "view/PelmarShuffleView.h"

// Finds the text to start with, and tells of one that cannot be loaded. LocateText tries its
// sources in a fixed order and returns at the first that settles the matter: a given file does not
// fall through to "Pelmar.txt", and a cancelled load does not lead to the dialog. The message
// takes path in the file system's encoding and why as UTF-8.
void TellTextFailure(QWidget* parent, const std::string& path, const std::string& why) {
    QMessageBox::warning(parent, "PelmarShuffle",
                         QString("Cannot load the text \"%1\": %2.")
                             .arg(QFile::decodeName(path.c_str()), QString::fromStdString(why)));
}

bool LocateText(CPelmarShuffleView& view, CGivenText* given) {
    if (given != nullptr) {
        CLoadedText loaded = view.ReadText(given->path);
        // Taken before the exploration is tested, so the caller has the reason when this returns
        // false.
        given->failure = std::move(loaded.failure);
        if (loaded.exploration == nullptr) {
            return false;
        }
        view.Show(std::move(loaded.exploration));
        return true;
    }
    CLoadedText loaded = view.ReadText("Pelmar.txt");
    // Cancelling the load ends the start as cancelling the dialog does.
    if (loaded.cancelled) {
        return false;
    }
    if (view.ShowLoaded(std::move(loaded))) {
        return true;
    }
    // It opens where "Pelmar.txt" was looked for, not where a dialog was last used.
    QFileDialog dialog(nullptr, "Please locate Pelmar.txt...", QDir::currentPath(),
                       "Text files(*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("txt");
    dialog.selectFile("Pelmar.txt");
    ShowFilesByName(dialog);
    // The list is tested too, because constFirst below needs an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    // The path goes back to the file system's encoding. LoadText's answer is final: a failure does
    // not bring the dialog back.
    return view.LoadText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}
