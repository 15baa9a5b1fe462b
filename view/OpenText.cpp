// SPDX-License-Identifier: GPL-3.0-or-later
// The view's commands that show another text: Open Text, a dropped file, and the
// same text again under the other word rule.
#include "view/OpenText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/FileDialog.h"
#include "platform/Guarded.h"
#include "platform/Settings.h"
#include "view/AddedTexts.h"
#include "view/PelmarShuffleView.h"
#include "view/TextLocator.h"

namespace {
// Pixels. The dialog is widened to at least this much, and keeps its own width when that is
// larger.
constexpr int kOpenTextWidth = 800;
}  // namespace

// URLs that do not name a local file are skipped and the rest keep the order of the drag. An empty
// result therefore means nothing can be opened, which dragEnterEvent uses to refuse the drag.
// Names are encoded to bytes as the file system has them; decodeName turns them back for display.
std::vector<std::string> DraggedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

void CPelmarShuffleView::OpenText(const std::string& path, EWordRule rule,
                                  std::function<void(bool)> ended) {
    // The rule comes from the caller, while the encoding and the context are the view's own.
    // m_eRule is not set here, so the view's rule can differ from the one being read under while
    // the load is under way.
    Make(LoadingLabel(path), path, EFirstText::New,
         ReadingJob(path, {.rule = rule, .encoding = m_strEncoding, .context = m_nContext}),
         std::move(ended));
}

void CPelmarShuffleView::OnOpenText() {
    QFileDialog dialog(this, "Open Text",
                       QFileInfo(QFile::decodeName(m_pExploration->Path().c_str())).path(),
                       "Text files (*.txt and names without a dot);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    TypeFilesByName(dialog);
    // README, COPYING and the like are texts too.
    ListFiles(dialog, [](const QString& name) {
        // "notes.TXT" and "README" pass, "notes.md" does not.
        return name.endsWith(".txt", Qt::CaseInsensitive) || !name.contains('.');
    });
    // The detailed listing's columns, the size with its unit, shown whole.
    dialog.resize(std::max(dialog.width(), kOpenTextWidth), dialog.height());
    // The listing is looked up by its object name inside the dialog. When no such child exists the
    // result is null and the columns stay as they are.
    if (auto* details = dialog.findChild<QTreeView*>("treeView"); details != nullptr) {
        // Starts at 1 so that the first column keeps its own resize mode.
        for (int column = 1; column < details->header()->count(); ++column) {
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(), m_eRule);
    }
}

void CPelmarShuffleView::OnUnicodeLetters() {
    const EWordRule other = m_eRule == EWordRule::Bytes ? EWordRule::Unicode : EWordRule::Bytes;
    // The setting is saved in the callback, so a text that could not be shown leaves it as it was.
    // The callback holds its own copy of other and does not depend on what m_eRule is by then.
    OpenText(m_pExploration->Path(), other, [other](bool shown) {
        if (shown) {
            CSettings::OfApp().SetUnicodeLetters(other == EWordRule::Unicode);
        }
    });
}

void CPelmarShuffleView::OnDropFiles(const std::vector<std::string>& paths, bool add) {
    // The limit on texts counts for adding alone, since opening replaces the text.
    if (paths.empty() || (add && !CanAddText())) {
        return;
    }
    const auto show = [this, add](const std::string& path, std::function<void(bool)> ended) {
        if (add) {
            AddText(path, std::move(ended));
        } else {
            OpenText(path, m_eRule, std::move(ended));
        }
    };
    if (paths.size() == 1) {
        show(paths.front(), {});
        return;
    }
    // The notice is composed now and captured by value, because the callback can run after paths
    // is gone. With three files dropped, others is 2 and the notice ends "the 2 other dropped
    // files were not"; with two, it speaks of "the other dropped file".
    const QString first = QFileInfo(QFile::decodeName(paths.front().c_str())).fileName();
    const std::size_t others = paths.size() - 1;
    const QString notice =
        QString("One text at a time: \"%1\" was %2, %3.")
            .arg(first, add ? "added" : "opened",
                 others == 1 ? QString("the other dropped file was not")
                             : QString("the %1 other dropped files were not").arg(others));
    // Once the text is shown, which says what it says of it first.
    show(paths.front(), [this, notice](bool) { ShowNotice(notice); });
}

void CPelmarShuffleView::dragEnterEvent(QDragEnterEvent* event) {
    // A refused drag brings no drop event.
    event->setAccepted(!DraggedFiles(*event->mimeData()).empty());
}

void CPelmarShuffleView::dropEvent(QDropEvent* event) {
    // The paths and the Ctrl state are taken while the event still exists; by the time the queued
    // call runs, it is gone. With the view as its context, the call is dropped if the view is
    // destroyed first.
    event->acceptProposedAction();
    // Once the drag has ended: the load may end in a message box.
    QMetaObject::invokeMethod(
        this,
        [this, paths = DraggedFiles(*event->mimeData()),
         add = event->modifiers().testFlag(Qt::ControlModifier)] {
            Guarded([&] { OnDropFiles(paths, add); });
        },
        Qt::QueuedConnection);
}
