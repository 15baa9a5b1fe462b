// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <vector>

class CPelmarShuffleView;
class CTextJournal;
class QListWidget;

// The journal: beside the explorer, the lines kept of the text shown, the oldest
// first, following the text shown. Delete removes the selected lines, Alt+Up and
// Alt+Down move the current one, Ctrl+C copies the selected ones as text, and
// Export writes the journal as plain text, Markdown, SVG or PNG. Escape closes it.
class CJournalWnd : public QWidget {
public:
    CJournalWnd(CPelmarShuffleView& view, QWidget* parent);

    QListWidget& List() { return *m_pList; }
    // The journal shown, or null once the explorer has gone.
    CTextJournal* Journal() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The rows anew from the journal, with row current where there is one.
    void Refill(int row);
    // The selected rows, top to bottom.
    std::vector<std::size_t> SelectedRows() const;
    void RemoveSelected();
    void MoveCurrent(int by);
    void CopySelected() const;
    void OnExport();

    QPointer<CPelmarShuffleView> m_pView;
    QListWidget* m_pList;
};
