#include "view/TextLocator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "view/PelmarShuffleView.h"

bool LocateText(CPelmarShuffleView& view) {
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
