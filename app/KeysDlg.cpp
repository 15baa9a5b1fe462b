// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeysDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
struct KeyRow {
    const char* keys;
    const char* action;
};

constexpr KeyRow kRows[] = {
    {"Pointer on a word", "Its neighbours are drawn again and again from the text"},
    {"Left, Right", "The previous or next word on the line"},
    {"Up, Down", "The nearest word on the line above or below"},
    {"Home, End", "The first or last word on the line"},
    {"Space", "Hold the words still, or let them move again"},
    {"F1", "Focus mode on or off: every line but the current one grey"},
    {"Ctrl+C, Ctrl+Insert", "Copy the current line's words, or all lines when none is current"},
    {"Ctrl+T, a file dropped on the window", "Open another text in place of the shown one"},
    {"Ctrl+Shift+S", "Save the picture as PNG or SVG"},
    {"Ctrl+Plus (or Ctrl+=), Ctrl+Minus", "Zoom in or out: 100, 125, 150, 200, 250, 300 %"},
    {"Ctrl+0", "Back to 100 %"},
    {"F11", "Full screen on or off"},
    {"Escape", "Leave full screen; else close the program"},
    {"Right button, Shift+F10, Menu",
     "The menu: open text, Unicode letters, probabilities, save picture, keys, about"},
    {"Ctrl+N, Ctrl+O, Ctrl+S", "New, Open and Save of the document, which is always empty"},
};
}  // namespace

CKeysDlg::CKeysDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Keys and Mouse");
    auto* list = new QTreeWidget(this);
    list->setColumnCount(2);
    list->setHeaderLabels({"Key", "Does"});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const KeyRow& row : kRows) {
        list->addTopLevelItem(new QTreeWidgetItem({row.keys, row.action}));
    }
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);
    list->setMinimumSize(list->header()->length() + 8, 320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}
