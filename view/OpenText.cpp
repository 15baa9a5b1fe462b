// SPDX-License-Identifier: GPL-3.0-or-later
// The view's commands that show another text: Open Text, a dropped file, and the
// same text again under the other word rule.
#include "view/OpenText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <utility>

#include "platform/Guarded.h"
#include "platform/WinApp.h"
#include "view/PelmarShuffleView.h"
#include "view/TextLocator.h"

namespace {
const QString kSettings = "Settings";
const QString kUnicodeLetters = "UnicodeLetters";
}  // namespace

bool UnicodeLettersRemembered() {
    const CWinApp* app = AfxGetApp();
    return app != nullptr && app->GetProfileInt(kSettings, kUnicodeLetters, 0) != 0;
}

void RememberUnicodeLetters(bool on) {
    if (CWinApp* app = AfxGetApp(); app != nullptr) {
        app->WriteProfileInt(kSettings, kUnicodeLetters, on ? 1 : 0);
    }
}

std::vector<std::string> DraggedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

bool CPelmarShuffleView::OpenText(const std::string& path, EWordRule rule) {
    CLoadedText loaded = CExploration::Load(path, rule, *this);
    if (loaded.exploration == nullptr) {
        TellTextFailure(this, path, loaded.failure);
        return false;
    }
    Show(std::move(loaded.exploration));
    RedrawWindow();
    return true;
}

void CPelmarShuffleView::OnOpenText() {
    QFileDialog dialog(this, "Open Text",
                       QFileInfo(QFile::decodeName(m_pExploration->Path().c_str())).path(),
                       "Text files (*.txt);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(), m_eRule);
    }
}

void CPelmarShuffleView::OnUnicodeLetters() {
    const EWordRule other = m_eRule == EWordRule::Bytes ? EWordRule::Unicode : EWordRule::Bytes;
    if (OpenText(m_pExploration->Path(), other)) {
        RememberUnicodeLetters(other == EWordRule::Unicode);
    }
}

void CPelmarShuffleView::OnDropFiles(const std::vector<std::string>& paths) {
    if (!paths.empty()) {
        OpenText(paths.front(), m_eRule);
    }
}

void CPelmarShuffleView::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(!DraggedFiles(*event->mimeData()).empty());
}

void CPelmarShuffleView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // Once the drag has ended: the load may end in a message box.
    QMetaObject::invokeMethod(
        this,
        [this, paths = DraggedFiles(*event->mimeData())] { Guarded([&] { OnDropFiles(paths); }); },
        Qt::QueuedConnection);
}
