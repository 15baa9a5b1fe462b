// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextLocator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <cerrno>
#include <exception>
#include <new>

#include "platform/RegularFile.h"
#include "view/PelmarShuffleView.h"

std::string WhyNotLoaded(const std::function<bool()>& load) {
    try {
        errno = 0;
        if (load()) {
            return {};
        }
        return RegularFileError(errno);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    }
}

void TellTextFailure(QWidget* parent, const std::string& path, const std::string& why) {
    QMessageBox::warning(parent, "PelmarShuffle",
                         QString("Cannot load the text \"%1\": %2.")
                             .arg(QFile::decodeName(path.c_str()), QString::fromStdString(why)));
}

bool LocateText(CPelmarShuffleView& view, CGivenText* given) {
    if (given != nullptr) {
        given->failure = WhyNotLoaded([&] { return view.LoadText(given->path); });
        return given->failure.empty();
    }
    if (view.LoadText("Pelmar.txt")) {
        return true;
    }
    // It opens where "Pelmar.txt" was looked for, not where a dialog was last used.
    QFileDialog dialog(nullptr, "Please locate Pelmar.txt...", QDir::currentPath(),
                       "Text files(*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("txt");
    dialog.selectFile("Pelmar.txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return view.LoadText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}
