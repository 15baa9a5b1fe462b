#include "platform/Document.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/View.h"
#include "platform/WinApp.h"

bool CDocument::OnNewDocument() {
    m_strPathName.clear();
    m_bFromOpen = false;
    return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QFile file(fullPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(fullPath, file.errorString());
        return false;
    }
    CArchive ar(file, false);
    Serialize(ar);
    m_strPathName = fullPath;
    m_bFromOpen = true;
    AfxGetApp()->AddToRecentFileList(m_strPathName);
    return true;
}

bool CDocument::OnCmdMsg(unsigned id) {
    switch (id) {
        case ID_FILE_SAVE:
            OnFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            OnFileSaveAs();
            return true;
        default:
            return false;
    }
}

void CDocument::UpdateAllViews() {
    if (m_pView != nullptr) {
        m_pView->update();
    }
}

void CDocument::OnFileSave() {
    if (m_bFromOpen) {
        return;
    }
    if (m_strPathName.isEmpty()) {
        OnFileSaveAs();
    } else {
        OnSaveDocument(m_strPathName);
    }
}

void CDocument::OnFileSaveAs() {
    QFileDialog dialog(AfxGetApp()->MainWidget(), "Save As", QString(), "All Files (*.*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile("Untitled");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    if (OnSaveDocument(path)) {
        m_strPathName = path;
        m_bFromOpen = false;
        AfxGetApp()->AddToRecentFileList(path);
    }
}

bool CDocument::OnSaveDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ReportFileError(path, file.errorString());
        return false;
    }
    CArchive ar(file, true);
    Serialize(ar);
    return true;
}

void ReportFileError(const QString& path, const QString& reason) {
    QMessageBox::warning(AfxGetApp()->MainWidget(), AfxGetApp()->AppName(),
                         QString("Cannot open \"%1\": %2.").arg(path, reason));
}
