// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CWordTable;
class QListWidget;

// Lists every distinct word of a table with its share of all word occurrences and
// its count, sorted by the rows' text. Reads the table only.
class CWordProbabilitiesDlg : public QDialog {
public:
    explicit CWordProbabilitiesDlg(QWidget* parent = nullptr);

    int exec() override;

    const CWordTable* m_pWords = nullptr;  // set before the dialog runs; not owned

private:
    // Fills the list.
    void OnInitDialog();

    QListWidget* m_pList;
};
