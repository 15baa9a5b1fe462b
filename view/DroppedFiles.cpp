// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/DroppedFiles.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "view/TextSession.h"

// Picks the local files out of a drag and words the notice for a drop of several; URLs that are
// not local are skipped, so the list can be empty.
std::vector<std::string> DraggedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

QString OneTextAtATime(const std::vector<std::string>& paths, bool add) {
    // paths must not be empty: the unsigned subtraction would wrap round. Three paths give 2
    // others.
    const std::size_t others = paths.size() - 1;
    return QString("One text at a time: \"%1\" was %2, %3.")
        .arg(FileName(paths.front()), add ? "added" : "opened",
             others == 1 ? QString("the other dropped file was not")
                         : QString("the %1 other dropped files were not").arg(others));
}
