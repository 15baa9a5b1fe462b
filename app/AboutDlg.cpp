// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/DialogUnits.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About PelmarShuffle");
    setFixedSize(DialogUnits(235, 55));
    auto* icon = new QLabel(this);
    icon->setGeometry(DialogUnits(11, 17, 20, 20));
    icon->setPixmap(QApplication::windowIcon().pixmap(icon->size()));
    auto* name = new QLabel("PelmarShuffle Version 1.0", this);
    name->setTextFormat(Qt::PlainText);
    name->setGeometry(DialogUnits(40, 10, 119, 8));
    // The notice takes the rows below its first line too, and runs on under the OK
    // button: holder and licence do not fit in one line, and in a face with tall lines
    // (Noto Sans) no more than two lines fit its height.
    auto* rights = new QLabel(RIGHTS_NOTICE, this);
    rights->setTextFormat(Qt::PlainText);
    rights->setWordWrap(true);
    rights->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rights->setGeometry(DialogUnits(40, 25, 188, 26));
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(DialogUnits(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
