#include "view/TextLocator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "view/PelmarShuffleView.h"

std::string WhyNotLoaded(const std::function<bool()>& load) {
    try {
        errno = 0;
        if (load()) {
            return {};
        }
        // The file was opened only when it turned out not to be a regular file.
        return errno != 0 ? std::strerror(errno) : "not a regular file";
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    }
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
