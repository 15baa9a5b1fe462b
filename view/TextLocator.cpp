#include "view/TextLocator.h"

#include <QFile>
#include <QFileDialog>

#include "view/PelmarShuffleView.h"

bool LocateText(CPelmarShuffleView& view) {
    if (view.LoadText("Pelmar.txt")) {
        return true;
    }
    QFileDialog dialog(nullptr, "Please locate Pelmar.txt...", QString(), "Text files(*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("txt");
    dialog.selectFile("Pelmar.txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return view.LoadText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}
