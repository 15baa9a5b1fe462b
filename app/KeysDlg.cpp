// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeysDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "view/Commands.h"

// Fills a two-column list from KeyRows(), one line per row, and puts an OK button under it. The
// columns are fitted to their contents only once the rows are in, because the list's smallest size
// is worked out from their widths.
CKeysDlg::CKeysDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Keys and Mouse");
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderLabels({"Key", "Does"});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const CKeyRow& row : KeyRows()) {
        list->addTopLevelItem(new QTreeWidgetItem({KeyNames(row), row.does}));
    }
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);
    // Wide enough for both columns beside the vertical scroll bar: nothing to scroll across.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header's length is the sum of both column widths, so it is read after the resizing. The
    // frame counts twice, for the left and the right edge.
    list->setMinimumSize(list->header()->length() + 2 * list->frameWidth() +
                             list->verticalScrollBar()->sizeHint().width(),
                         320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}
