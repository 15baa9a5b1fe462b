// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "explore/Journal.h"
#include "view/JournalFile.h"

// The journal of the text shown, read from its file when the text is shown and written
// whole at every change. A change that cannot be written stays, and goes with the next
// one that can; what was written before stays as it was.
class CTextJournal : public QObject {
    Q_OBJECT

public:
    // The journal of the text at path, where another text's was open; none for an
    // empty path. Empty, or what the reader is to be told of a file that cannot be read.
    QString Open(const std::string& path);
    const CJournal& Journal() const { return m_journal; }
    // Whether a text's journal is open.
    bool IsOpen() const { return m_file.has_value(); }

    // Each changes the journal and writes it; false when nothing changed or it could
    // not be written (writeFailed says why).
    bool Keep(CKeptLine line);
    bool Remove(std::vector<std::size_t> rows);
    bool Move(std::size_t row, int by);

signals:
    // The journal changed, or another text's took its place.
    void changed();
    void writeFailed(const QString& reason);

private:
    bool Written();

    std::string m_key;
    std::optional<CJournalFile> m_file;
    CJournal m_journal;
    std::vector<QByteArray> m_lineJson;  // each line's as the file holds it, row for row
};
