// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "explore/Journal.h"

// The journal as the file holds it, JSON that a person can read, and back: none for
// bytes that are not a journal of this version, or whose figures no kept line can have.
QByteArray JournalJson(const CJournal& journal);
std::optional<CJournal> JournalFromJson(const QByteArray& bytes);
// The same file made of its lines, each as KeptLineJson gives it, one a line of the
// file: a journal of many lines is written again without making each line anew.
QByteArray KeptLineJson(const CKeptLine& line);
QByteArray JournalJson(const std::string& path, const std::vector<QByteArray>& lines);

// Where the journal of one text is kept: a file in the reader's data folder
// ($XDG_DATA_HOME/PelmarShuffle), named by the text's file name and a hash of its one
// path, so that no two texts share one. It is written whole to a new file that then
// takes the old one's name, so a crash or a full disk leaves the journal as it was; one
// that cannot be read is set aside under another name, never written over.
class CJournalFile {
public:
    // The journal of the text whose one path (FileKey) is key.
    explicit CJournalFile(std::string key);

    // What reading found: the journal, empty where there was none; and, where the file
    // could not be read, what the reader is to be told of it.
    struct CRead {
        CJournal journal;
        QString notice;
    };
    // Reads the journal. A file that is no journal is renamed to NAME.unreadable-TIME
    // and a new journal begins; where it cannot even be renamed, it stays as it is and
    // this file writes nothing from then on.
    CRead Read();
    // Writes the journal's bytes (JournalJson) whole; empty on success, else why not,
    // with the file as it was. beforeRename runs once the new file is written, before it
    // takes the old one's name.
    QString Write(const QByteArray& bytes, const std::function<void()>& beforeRename = {}) const;

    const QString& Path() const { return m_strPath; }
    // The folder the journals are kept in.
    static QString Folder();

private:
    std::string m_key;
    QString m_strPath;
    bool m_bWritable = true;
};
