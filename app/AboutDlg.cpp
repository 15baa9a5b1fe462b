// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "app/DialogUnits.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About PelmarShuffle");
    // The box is measured in units of its own 8-point font: in the desktop's font,
    // which may run taller, the notice would not fit.
    QFont font("Arial");
    font.setPointSize(8);
    setFont(font);
    setFixedSize(DialogUnits(235, 55));
    auto* icon = new QLabel(this);
    icon->setGeometry(DialogUnits(11, 17, 20, 20));
    icon->setPixmap(QApplication::windowIcon().pixmap(icon->size()));
    auto* name = new QLabel("PelmarShuffle Version 1.0", this);
    name->setTextFormat(Qt::PlainText);
    name->setGeometry(DialogUnits(40, 10, 119, 8));
    // The notice takes the rows below its first line too: holder and licence do not
    // fit in one.
    auto* rights = new QLabel(RIGHTS_NOTICE, this);
    rights->setTextFormat(Qt::PlainText);
    rights->setWordWrap(true);
    rights->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rights->setGeometry(DialogUnits(40, 25, 119, 26));
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(DialogUnits(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
