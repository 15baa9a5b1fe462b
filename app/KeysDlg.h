// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Lists every key and pointer action of the program, each with what it does.
class CKeysDlg : public QDialog {
public:
    explicit CKeysDlg(QWidget* parent = nullptr);
};
