#pragma once

#include <QDialog>

// The About box: the program's icon, name and version, and its rights notice.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
