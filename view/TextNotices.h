// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontDatabase>
#include <QList>
#include <QString>
#include <string>
#include <vector>

class CExploration;

// What the window says of a text read between Project Gutenberg's marks.
inline constexpr char BETWEEN_MARKS_NOTICE[] =
    "Read between Project Gutenberg's start and end lines. Whole File, in the right-click "
    "menu, reads everything.";

// What the window says of a text just shown, for a few seconds: how it was read, and
// what would read it better. A script without a font is named once a run.
class CTextNotices {
public:
    // The notice for shown, empty when nothing is worth saying.
    QString Of(const CExploration& shown);

private:
    // The scripts without a font that a notice has named.
    QList<QFontDatabase::WritingSystem> m_toldUncovered;
};

// What the reader is told when several files were dropped and only the first of paths
// was opened, or added when add.
QString OneTextAtATime(const std::vector<std::string>& paths, bool add);
