// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextJournal.h"

#include <utility>

#include "view/TextSession.h"

// Keeps the journal in two matching forms, the lines and the JSON of each, so that a change makes
// JSON for a new line alone and a write joins what is already there. Open fills both from the
// file; Keep, Remove and Move change both and then go through Written.
QString CTextJournal::Open(const std::string& path) {
    const std::string key = path.empty() ? std::string() : FileKey(path);
    // Opening the same text again keeps the journal in memory, with any change that could not be
    // written.
    if (key == m_key) {
        return {};
    }
    m_key = key;
    m_file.reset();
    m_journal = CJournal();
    m_lineJson.clear();
    QString notice;
    if (!key.empty()) {
        CJournalFile::CRead read = m_file.emplace(key).Read();
        m_journal = std::move(read.journal);
        notice = std::move(read.notice);
        for (const CKeptLine& line : m_journal.Lines()) {
            m_lineJson.push_back(KeptLineJson(line));
        }
    }
    emit changed();
    return notice;
}

bool CTextJournal::Keep(CKeptLine line) {
    if (!m_file) {
        return false;
    }
    // The JSON comes first, since the next statement moves line away.
    m_lineJson.push_back(KeptLineJson(line));
    m_journal.Keep(std::move(line));
    return Written();
}

bool CTextJournal::Remove(std::vector<std::size_t> rows) {
    // Here rows is copied from the parameter still whole; the next statement moves it away.
    RemoveRows(m_lineJson, rows);
    return m_journal.Remove(std::move(rows)) && Written();
}

bool CTextJournal::Move(std::size_t row, int by) {
    MoveRow(m_lineJson, row, by);
    return m_journal.Move(row, by) && Written();
}

bool CTextJournal::Written() {
    // Listeners hear of the change before the write, so they show it even if the write fails.
    emit changed();
    if (const QString failure = m_file->Write(JournalJson(m_journal.Path(), m_lineJson));
        !failure.isEmpty()) {
        emit writeFailed(failure);
        return false;
    }
    return true;
}
