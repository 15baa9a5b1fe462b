#include "view/TextLocator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "view/PelmarShuffleView.h"

namespace {
bool LoadGivenText(CPelmarShuffleView& view, CGivenText& given) {
    try {
        errno = 0;
        if (view.LoadText(given.path)) {
            return true;
        }
        // The file was opened only when it turned out not to be a regular file.
        given.failure = errno != 0 ? std::strerror(errno) : "not a regular file";
    } catch (const std::bad_alloc&) {
        given.failure = "out of memory";
    } catch (const std::exception& error) {
        given.failure = error.what();
    }
    return false;
}
}  // namespace

bool LocateText(CPelmarShuffleView& view, CGivenText* given) {
    if (given != nullptr) {
        return LoadGivenText(view, *given);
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
