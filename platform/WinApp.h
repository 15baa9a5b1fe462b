// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/CmdTarget.h"
#include "platform/DocTemplate.h"

class CDocument;
class CFrameWnd;
class CSettings;
class QSettings;
class QWidget;

// The application: its start-up, the settings profile with the recent-file list, the
// one document template with its document and main frame, and the framework's New
// and Open. There is one at a time, reached through AfxGetApp.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(QString appName);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Runs InitInstance and, when it succeeds, the event loop until the main window
    // closes; the main frame and the document are then destroyed and the settings
    // written, after a failed start-up too. Returns 0, or 1 when start-up failed.
    int Run();

    // The settings live in the user's "<key>/<application name>" profile (INI).
    void SetRegistryKey(const QString& key);
    // Reads up to maxRecent recent files and "PreviewPages".
    void LoadStdProfileSettings(int maxRecent);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    // Creates the document, the main frame and its view, then opens fileName as the
    // document when one is given. False, after the user was told, when any step fails;
    // there is then no main window.
    bool ProcessShellCommand(const QString& fileName);
    // Why the file that ProcessShellCommand was given could not be opened, once that
    // happened, as the user was told.
    const QString& ShellFileError() const { return m_strShellFileError; }

    // The settings profile; none before SetRegistryKey.
    CSettings Settings();

    // Puts path at the top of the recent-file list, written to the settings at exit.
    void AddToRecentFileList(const QString& path);
    const QStringList& RecentFiles() const { return m_recentFiles; }

    const QString& AppName() const { return m_strAppName; }
    CDocument* Document() const { return m_pDocument.get(); }
    CFrameWnd* MainFrame() const { return m_pMainFrame.get(); }
    QWidget* MainWidget() const;

protected:
    virtual bool InitInstance() = 0;
    // Tells the user that the document and its window could not be made: the
    // framework's message.
    virtual void OnCreateFailed();

    void OnFileNew();
    void OnFileOpen();

private:
    bool OpenDocumentFile(const QString& path);
    void SaveStdProfileSettings();

    QString m_strAppName;
    std::unique_ptr<QSettings> m_pProfile;
    int m_nMaxRecent = 0;
    QStringList m_recentFiles;  // the newest first
    int m_nPreviewPages = 0;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pMainFrame;
    QString m_strShellFileError;
};

// The running application, or null.
CWinApp* AfxGetApp();
