// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The About box: the program's icon, name and version, and its rights notice.
class CAboutDlg : public QDialog {
public:
    static constexpr const char* RIGHTS_NOTICE =
        "Copyright \u00a9 2026 the PelmarShuffle developers\n"
        "GNU GPL, version 3 or later";

    explicit CAboutDlg(QWidget* parent = nullptr);
};
