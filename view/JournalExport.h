// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CJournal;

// The pictures of the kept lines as DrawJournal draws them, at 96 dots per inch: a null
// image where the journal is too long for one.
QImage JournalImage(const CJournal& journal);
QByteArray JournalSvg(const CJournal& journal);

// Writes journal to path in the form its name's suffix says, in any case: Markdown
// for ".md", a picture for ".svg" and ".png", else plain text, one kept line a line.
// The file is replaced whole or not at all. Empty on success, else the reason.
QString ExportJournal(const CJournal& journal, const QString& path);
