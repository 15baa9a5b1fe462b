// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>

#include "platform/FileDialog.h"
#include "platform/RegularFile.h"
#include "platform/View.h"
#include "platform/WinApp.h"

namespace {
// Opens path as a regular file with flags for file, or says why it cannot.
bool OpenFile(QFile& file, int flags, QIODevice::OpenMode mode, QString& error) {
    // A descriptor is opened first and then handed to the QFile; errno is read right after a
    // failure, before another call can change it.
    const int fd = OpenRegularFile(QFile::encodeName(file.fileName()).toStdString(), flags);
    if (fd < 0) {
        error = QString::fromStdString(RegularFileError(errno));
        return false;
    }
    // AutoCloseHandle makes the QFile close fd from here on; when this open fails, fd still
    // belongs to this function and is closed by hand.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        return false;
    }
    return true;
}

// Whether the open file fd is the file at path, by whichever name or link it was reached.
bool IsFile(int fd, const QString& path) {
    struct stat open {};
    struct stat named {};
    // Device and inode number together identify a file, so a hard link, or a symbolic link, which
    // stat follows, compares equal. An empty path or a failed call counts as another file.
    return !path.isEmpty() && ::fstat(fd, &open) == 0 &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
}  // namespace

bool CDocument::OnNewDocument() {
    // With no path and the flag off, the next Save asks for a name.
    m_strPathName.clear();
    m_bFromOpen = false;
    return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
    // Made absolute so that the stored path and the recent-files entry do not depend on the
    // working directory.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QFile file(fullPath);
    if (!OpenFile(file, O_RDONLY, QIODevice::ReadOnly, m_strFileError)) {
        // Returning here leaves the path and m_bFromOpen as they were before the call.
        ReportFileError(fullPath, m_strFileError);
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
            // True even when the save is cancelled or refused: the command was handled either way.
            OnFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            OnFileSaveAs();
            return true;
        default:
            return false;
    }
}

void CDocument::SetView(CView* view) {
    m_pView = view;
}

CView* CDocument::GetView() const {
    return m_pView;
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
    CFileDialog dialog(false, AfxGetApp()->MainWidget());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    // Only a successful save changes the path. Clearing the flag lets a later Save reach
    // OnSaveDocument: a document opened from a.txt and saved as b.txt has b.txt as the target of
    // its next Save.
    if (OnSaveDocument(path)) {
        m_strPathName = path;
        m_bFromOpen = false;
        AfxGetApp()->AddToRecentFileList(path);
    }
}

bool CDocument::OnSaveDocument(const QString& path) {
    QFile file(path);
    // Opened whole and emptied only once it is known not to be the protected file.
    if (!OpenFile(file, O_WRONLY | O_CREAT, QIODevice::WriteOnly, m_strFileError)) {
        ReportFileError(path, m_strFileError);
        return false;
    }
    // The document is always empty: writing it over a file that holds anything could
    // only destroy what the file held.
    const char* refusal =
        IsFile(file.handle(), ProtectedFile())
            ? "it is the text being shown, which saving the empty document would erase"
        : file.size() > 0 ? "it is not empty, and saving the empty document would erase it"
                          : nullptr;
    // The open descriptor is compared, not the name, so the test is of the very file to be
    // written. The protected file is refused even when empty; another file is refused from 1 byte
    // up, while one just made by O_CREAT has 0 and passes.
    if (refusal != nullptr) {
        m_strFileError = refusal;
        QMessageBox::warning(AfxGetApp()->MainWidget(), AfxGetApp()->AppName(),
                             QString("Cannot save \"%1\": %2.").arg(path, m_strFileError));
        return false;
    }
    if (!file.resize(0)) {
        m_strFileError = file.errorString();
        ReportFileError(path, m_strFileError);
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
