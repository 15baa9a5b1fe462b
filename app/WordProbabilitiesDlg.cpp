// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordProbabilitiesDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <string>

#include "app/DialogUnits.h"
#include "model/ProbabilityRows.h"
#include "model/WordTable.h"
#include "platform/QtFont.h"

// Shows the rows that ProbabilityRows makes from a word table in a list of fixed size. The
// constructor lays out the controls only; the table is set afterwards in m_pWords and read when
// exec calls OnInitDialog, so each run lists the table as it then stands.
CWordProbabilitiesDlg::CWordProbabilitiesDlg(QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this)) {
    setWindowTitle("Display word probabilities - ");
    setFixedSize(DialogUnits(229, 130));
    m_pList->setGeometry(DialogUnits(7, 7, 149, 116));
    // Rows are put in order as they are added, by their text and not by number.
    m_pList->setSortingEnabled(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row wider than the list is cut off at its right edge.
    m_pList->setTextElideMode(Qt::ElideNone);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(DialogUnits(172, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(DialogUnits(172, 24, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab order and first focus: OK, Cancel, the list.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_pList);
    ok->setFocus();
}

int CWordProbabilitiesDlg::exec() {
    // Comes first, because the base call returns only when the dialog has closed.
    OnInitDialog();
    return QDialog::exec();
}

void CWordProbabilitiesDlg::OnInitDialog() {
    // Emptied before the null test, so a second run neither doubles the rows nor keeps those of an
    // earlier table.
    m_pList->clear();
    if (m_pWords == nullptr) {
        return;
    }
    for (const std::string& row : ProbabilityRows(*m_pWords)) {
        m_pList->addItem(ToQString(row));
    }
}
