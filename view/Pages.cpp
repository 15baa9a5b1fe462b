// SPDX-License-Identifier: GPL-3.0-or-later
// The view's commands that move through the text: pages, Go to Page and Find Word.
#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "explore/Pages.h"
#include "platform/QtFont.h"
#include "view/PelmarShuffleView.h"

// Moves the exploration to another page or word and then brings the window into line with it.
// Methods that can move the hover note the page first, let the exploration search, and pass the
// old number to HoveredFrom, which picks between a full page change and a plain repaint. Page
// changes go through PageChanged, which updates the title, tells assistive technology and
// repaints. Pages count from 0 in the code and from 1 in the dialog.
void CPelmarShuffleView::ShowPage(int page) {
    PageChanged(m_pExploration->ShowPage(page));
}

void CPelmarShuffleView::ShowOccurrence(std::size_t position) {
    const int page = m_pExploration->Page();
    m_pExploration->ShowOccurrence(position);
    HoveredFrom(page);
}

void CPelmarShuffleView::FindWord(const QString& query) {
    const int page = m_pExploration->Page();
    // The exploration takes UTF-8. On failure nothing is repainted.
    if (!m_pExploration->FindWord(query.toUtf8().toStdString())) {
        QMessageBox::information(this, "Find Word",
                                 QString("\u201C%1\u201D is not in the text.").arg(query));
        return;
    }
    HoveredFrom(page);
}

QString CPelmarShuffleView::PageName() const {
    // UpdateTitle takes the empty name as the sign to show the program's title alone.
    if (m_bStartText && m_pExploration->Page() == 0) {
        return {};
    }
    return ToQString(PageOfPages(m_pExploration->Page(), m_pExploration->PageCount()));
}

void CPelmarShuffleView::OnGoToPage() {
    bool ok = false;
    const int count = m_pExploration->PageCount();
    // With 14 pages and index 2 shown, the box starts at 3 and accepts 1 to 14; an answer of 5
    // shows index 4.
    const int page = QInputDialog::getInt(this, "Go to Page", QString("Page (1 to %1):").arg(count),
                                          m_pExploration->Page() + 1, 1, count, 1, &ok);
    if (ok) {
        ShowPage(page - 1);
    }
}

void CPelmarShuffleView::OnFindWord() {
    bool ok = false;
    const QString query =
        QInputDialog::getText(this, "Find Word", "Word:", QLineEdit::Normal, QString(), &ok);
    if (ok) {
        FindWord(query);
    }
}

void CPelmarShuffleView::OnFindNext(bool forward) {
    const int page = m_pExploration->Page();
    // With nothing to go on from, the reader is asked for a word instead.
    if (!m_pExploration->FindNext(forward)) {
        OnFindWord();
        return;
    }
    HoveredFrom(page);
}

void CPelmarShuffleView::HoveredFrom(int page) {
    if (m_pExploration->Page() != page) {
        PageChanged(true);
    } else {
        Changed(true);
    }
}

void CPelmarShuffleView::PageChanged(bool changed) {
    if (!changed) {
        return;
    }
    UpdateTitle();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    Changed(true);
}

void CPelmarShuffleView::UpdateTitle() {
    QWidget* frame = window();
    // Read once, before the first page title is set; read later, it would take a page title for
    // the program's name.
    if (m_strProgram.isEmpty()) {
        m_strProgram = frame->windowTitle();
    }
    if (PageName().isEmpty()) {
        frame->setWindowTitle(m_strProgram);
        return;
    }
    frame->setWindowTitle(
        QString::fromStdString(PageTitle(TextsName().toStdString(), m_pExploration->Page(),
                                         m_pExploration->PageCount(), m_strProgram.toStdString())));
}
