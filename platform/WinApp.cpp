// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "platform/Document.h"
#include "platform/FileDialog.h"
#include "platform/FrameWnd.h"
#include "platform/Settings.h"

namespace {
// Holds the running application and takes it from start-up to shutdown. Run calls InitInstance,
// which has to set the profile before loading settings from it and add the template before
// ProcessShellCommand uses it. Opening a file, at start-up or from the dialog, goes through
// OpenDocumentFile, which refreshes the views on success.
CWinApp* theApp = nullptr;
}  // namespace

CWinApp* AfxGetApp() {
    return theApp;
}

CWinApp::CWinApp(QString appName) : m_strAppName(std::move(appName)) {
    theApp = this;
}

CWinApp::~CWinApp() {
    theApp = nullptr;
}

int CWinApp::Run() {
    const bool started = InitInstance();
    const int status = started ? QApplication::exec() : 1;
    // The global pointer is cleared before its window dies, and the frame goes before the document
    // it was created on. The settings come last, so changes made during teardown are still saved.
    AfxSetMainWnd(nullptr);
    m_pMainFrame.reset();
    m_pDocument.reset();
    SaveStdProfileSettings();
    return status;
}

void CWinApp::SetRegistryKey(const QString& key) {
    m_pProfile =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, key, m_strAppName);
}

void CWinApp::LoadStdProfileSettings(int maxRecent) {
    m_nMaxRecent = maxRecent;
    const CSettings settings = Settings();
    m_recentFiles = settings.RecentFiles(maxRecent);
    m_nPreviewPages = settings.PreviewPages();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_pDocTemplate = std::move(docTemplate);
}

bool CWinApp::ProcessShellCommand(const QString& fileName) {
    m_pDocument = m_pDocTemplate->CreateNewDocument();
    m_pMainFrame = m_pDocTemplate->CreateNewFrame(*m_pDocument);
    if (m_pMainFrame == nullptr) {
        m_pDocument.reset();
        OnCreateFailed();
        return false;
    }
    m_pDocument->OnNewDocument();
    AfxSetMainWnd(m_pMainFrame.get());
    if (!fileName.isEmpty() && !OpenDocumentFile(fileName)) {
        // Copied into the application because Run destroys the document before it returns, and the
        // reason is still wanted after that.
        m_strShellFileError = m_pDocument->FileError();
        AfxSetMainWnd(nullptr);
        m_pMainFrame.reset();
        return false;
    }
    return true;
}

CSettings CWinApp::Settings() {
    return CSettings(m_pProfile.get());
}

void CWinApp::AddToRecentFileList(const QString& path) {
    // Removing the path first moves a known file up instead of listing it twice. With a limit of 4
    // and the list d, c, b, a, adding b gives b, d, c, a, and adding e to the old list gives e, d,
    // c, b.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > m_nMaxRecent) {
        m_recentFiles.removeLast();
    }
}

QWidget* CWinApp::MainWidget() const {
    return m_pMainFrame.get();
}

void CWinApp::OnFileNew() {
    if (m_pDocument != nullptr && m_pDocument->OnNewDocument()) {
        m_pDocument->UpdateAllViews();
    }
}

void CWinApp::OnCreateFailed() {
    QMessageBox::warning(nullptr, m_strAppName, "Failed to create empty document.");
}

void CWinApp::OnFileOpen() {
    CFileDialog dialog(true, MainWidget());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        OpenDocumentFile(dialog.selectedFiles().constFirst());
    }
}

bool CWinApp::OpenDocumentFile(const QString& path) {
    if (!m_pDocument->OnOpenDocument(path)) {
        return false;
    }
    m_pDocument->UpdateAllViews();
    return true;
}

void CWinApp::SaveStdProfileSettings() {
    CSettings settings = Settings();
    settings.SetRecentFiles(m_recentFiles);
    // Zero is not written, so a profile without the value stays without it.
    if (m_nPreviewPages != 0) {
        settings.SetPreviewPages(m_nPreviewPages);
    }
}
