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
#include <cstdint>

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

bool CPelmarShuffleView::ReplaceText(const std::string& path, EWordRule rule) {
    // The new text is counted from nothing; the shown one keeps its count until the
    // new one takes its place, and the tables that end go before the count is set,
    // since a table that ends resets it.
    const std::int32_t shownTotal = g_nTotalWords;
    auto words = std::make_unique<CWordTable>();
    auto lines = std::make_unique<CLineTable>();
    const auto drop = [&](std::int32_t total) {
        lines.reset();
        words.reset();
        g_nTotalWords = total;
    };
    g_nTotalWords = 0;
    try {
        if (!CTextLoader(*words, *lines, this, rule).LoadText(path)) {
            drop(shownTotal);
            return false;
        }
    } catch (...) {
        drop(shownTotal);
        throw;
    }
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    std::swap(m_lines, *lines);
    m_words.Swap(*words);
    drop(g_nTotalWords);
    m_eRule = rule;
    TextLoaded(path);
    RedrawWindow();
    return true;
}

bool CPelmarShuffleView::OpenText(const std::string& path, EWordRule rule) {
    const std::string why = WhyNotLoaded([&] { return ReplaceText(path, rule); });
    if (why.empty()) {
        return true;
    }
    TellTextFailure(this, path, why);
    return false;
}

void CPelmarShuffleView::OnOpenText() {
    QFileDialog dialog(this, "Open Text",
                       QFileInfo(QFile::decodeName(m_strTextPath.c_str())).path(),
                       "Text files (*.txt);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenText(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString(), m_eRule);
    }
}

void CPelmarShuffleView::OnUnicodeLetters() {
    const EWordRule other = m_eRule == EWordRule::Bytes ? EWordRule::Unicode : EWordRule::Bytes;
    if (OpenText(m_strTextPath, other)) {
        RememberUnicodeLetters(other == EWordRule::Unicode);
    }
}

void CPelmarShuffleView::OnDropFiles(const std::vector<std::string>& paths) {
    if (!paths.empty()) {
        OpenText(paths.front(), m_eRule);
    }
}

void CPelmarShuffleView::TextLoaded(const std::string& path) {
    m_strTextPath = path;
    m_bOfferUnicode =
        m_eRule == EWordRule::Bytes && m_words.Entries().empty() && FileHasUnicodeWords(path);
}

void CPelmarShuffleView::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(!DraggedFiles(*event->mimeData()).empty());
}

void CPelmarShuffleView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // Once the drag has ended: the load may end in a message box.
    QMetaObject::invokeMethod(
        this, [this, paths = DraggedFiles(*event->mimeData())] { OnDropFiles(paths); },
        Qt::QueuedConnection);
}
