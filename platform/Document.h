// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

#include "platform/CmdTarget.h"

class QIODevice;
class CView;

// The file a document is loaded from or stored to, with the direction.
class CArchive {
public:
    CArchive(QIODevice& file, bool storing) : m_file(file), m_bStoring(storing) {}

    bool IsStoring() const { return m_bStoring; }
    QIODevice& File() const { return m_file; }

private:
    QIODevice& m_file;
    bool m_bStoring;
};

// A document: a path, a persistent form written and read by Serialize, and the one
// view that shows it. Handles Save and Save As; failures of either are shown to the
// user as a message naming the file and the reason.
class CDocument : public CCmdTarget {
public:
    // Back to no contents and no path.
    virtual bool OnNewDocument();
    // Opens path for reading and reads the document from it; false, after telling the
    // user why, when it cannot be opened.
    virtual bool OnOpenDocument(const QString& path);
    virtual void Serialize(CArchive& ar) = 0;

    bool OnCmdMsg(unsigned id) override;

    const QString& GetPathName() const { return m_strPathName; }
    // Why the last open or save failed, as the user was told.
    const QString& FileError() const { return m_strFileError; }
    // The view, until it is destroyed.
    void SetView(CView* view);
    // Has the view repaint.
    void UpdateAllViews();

protected:
    CView* GetView() const;
    // A file that Save must never write over, such as the one the view reads from;
    // empty for none.
    virtual QString ProtectedFile() const { return {}; }

private:
    // Asks for a name when there is none; a document opened from a file is never
    // written back, so that storing its empty form cannot wipe the user's file.
    void OnFileSave();
    void OnFileSaveAs();
    // Stores the document at path, unless path is the protected file under any name.
    bool OnSaveDocument(const QString& path);

    QString m_strPathName;
    bool m_bFromOpen = false;  // the path came from Open
    QString m_strFileError;
    QPointer<CView> m_pView;
};

// Tells the user that path could not be opened, and why.
void ReportFileError(const QString& path, const QString& reason);
