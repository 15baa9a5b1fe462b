// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JournalWnd.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FileDialog.h"
#include "platform/QtFont.h"
#include "view/JournalExport.h"
#include "view/PelmarShuffleView.h"

// Mirrors the view's journal in a list whose row numbers are the journal's line numbers. Keys
// reach the list through the event filter, which turns them into copying, removing or moving; the
// last two change the journal first and then rebuild the list with Refill. The journal's changed
// signal leads to Refill too, so edits made elsewhere appear. Each action asks Journal() anew and
// does nothing when the view has gone.
CJournalWnd::CJournalWnd(CPelmarShuffleView& view, QWidget* parent)
    : QWidget(parent, Qt::Window), m_pView(&view), m_pList(new QListWidget(this)) {
    setWindowTitle("Journal");
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets eventFilter see the list's keys before the list does.
    m_pList->installEventFilter(this);
    auto* exportButton = new QPushButton("Export...", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    resize(480, 320);

    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    // The current row's number is read before Refill clears the list, so the same position stays
    // current, though another line may now stand there.
    connect(&view.Journal(), &CTextJournal::changed, this,
            [this] { Refill(m_pList->currentRow()); });
    Refill(-1);
}

CTextJournal* CJournalWnd::Journal() const {
    // The QPointer turns null by itself when the view is destroyed.
    return m_pView != nullptr ? &m_pView->Journal() : nullptr;
}

void CJournalWnd::Refill(int row) {
    // Clearing comes before the journal is looked for, so a window left without its view shows an
    // empty list. It also deletes the items, which the list owns.
    m_pList->clear();
    const CTextJournal* journal = Journal();
    if (journal == nullptr) {
        return;
    }
    const CJournal& lines = journal->Journal();
    setWindowTitle(lines.Path().empty() ? QString("Journal")
                                        : QString("Journal \u2014 %1").arg(FileName(lines.Path())));
    for (const CKeptLine& line : lines.Lines()) {
        // Giving the list as parent appends the item, which keeps rows in the order of the
        // journal's lines.
        auto* item = new QListWidgetItem(ToQString(line.Text()), m_pList);
        item->setToolTip(QString("Page %1, line %2").arg(line.page + 1).arg(line.line + 1));
    }
    if (row >= 0 && m_pList->count() > 0) {
        // After removals the row may lie past the end: row 4 in a list now 3 long becomes row 2.
        m_pList->setCurrentRow(std::min(row, m_pList->count() - 1));
    }
    // The newest line, last, is in view.
    m_pList->scrollToItem(m_pList->currentItem() != nullptr ? m_pList->currentItem()
                                                            : m_pList->item(m_pList->count() - 1));
}

std::vector<std::size_t> CJournalWnd::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : m_pList->selectionModel()->selectedIndexes()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    // Qt gives the selected indexes in no promised order; RemoveSelected takes the first as the
    // topmost, and CopySelected relies on text order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CJournalWnd::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key come back as
    // an ordinary KeyPress to the list.
    if (watched != m_pList || (!press && event->type() != QEvent::ShortcutOverride)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key->matches(QKeySequence::Copy);
    const bool remove = key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier;
    // Without Alt the arrows are left to the list, where they change the current row.
    const bool move = (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                      key->modifiers() == Qt::AltModifier;
    if (!copy && !remove && !move) {
        return QWidget::eventFilter(watched, event);
    }
    // The explorer's Copy is a shortcut of the main window: the list's keys come first.
    event->accept();
    // The override only claims the key. Acting on it here as well would remove or move lines twice
    // for one press.
    if (!press) {
        return true;
    }
    if (copy) {
        CopySelected();
    } else if (remove) {
        RemoveSelected();
    } else {
        MoveCurrent(key->key() == Qt::Key_Up ? -1 : 1);
    }
    return true;
}

void CJournalWnd::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CJournalWnd::RemoveSelected() {
    const std::vector<std::size_t> rows = SelectedRows();
    if (CTextJournal* journal = Journal(); journal != nullptr && !rows.empty()) {
        const int first = static_cast<int>(rows.front());
        journal->Remove(rows);
        // The row that follows the removed ones becomes current: with rows 2 and 4 removed, row 2
        // is current again, now holding the former row 3.
        Refill(first);
    }
}

void CJournalWnd::MoveCurrent(int by) {
    const int row = m_pList->currentRow();
    if (CTextJournal* journal = Journal(); journal != nullptr && row >= 0) {
        journal->Move(static_cast<std::size_t>(row), by);
        // The moved line stays current, so repeated presses carry it on. At the top, 0 - 1 is
        // clamped to 0.
        Refill(std::clamp(row + by, 0, m_pList->count() - 1));
    }
}

void CJournalWnd::CopySelected() const {
    const CTextJournal* journal = Journal();
    if (journal == nullptr) {
        return;
    }
    std::vector<CKeptLine> lines;
    for (const std::size_t row : SelectedRows()) {
        // The row can index the journal directly because Refill makes one row per line.
        lines.push_back(journal->Journal().Lines()[row]);
    }
    // With nothing selected the clipboard keeps what it had.
    if (!lines.empty()) {
        QGuiApplication::clipboard()->setText(ToQString(JournalText(lines)));
    }
}

void CJournalWnd::OnExport() {
    const CTextJournal* journal = Journal();
    if (journal == nullptr) {
        return;
    }
    QFileDialog dialog(this, "Export Journal", "journal.txt",
                       "Plain Text (*.txt);;Markdown (*.md);;SVG Image (*.svg);;PNG Image (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    ShowFilesByName(dialog);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // Keeps the suffix in step with the chosen filter: "SVG Image (*.svg)" is cut after "*."
        // to "svg)", then loses its bracket. A filter with two patterns would not fit this.
        dialog.setDefaultSuffix(filter.mid(filter.indexOf("*.") + 2).chopped(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // An empty string means success; otherwise it is the reason put into the message.
    if (const QString failure = ExportJournal(journal->Journal(), path); !failure.isEmpty()) {
        QMessageBox::warning(this, "PelmarShuffle",
                             QString("Cannot export \"%1\": %2.").arg(path, failure));
    }
}
