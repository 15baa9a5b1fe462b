// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextNotices.h"

#include <QStringList>
#include <string>
#include <string_view>

#include "explore/Exploration.h"
#include "explore/ShownText.h"
#include "loader/TextEncoding.h"
#include "platform/QtFont.h"
#include "view/ScriptFonts.h"
#include "view/TextSession.h"

// Puts together the short messages on how a text was read and on dropped files. Of takes one of
// three ways, for a file that is no text, for Unicode letters and for the byte rule, and joins
// what it gathers with spaces. Its one memory between calls is m_toldUncovered, so the same text
// shown twice can give a shorter notice the second time.
QString CTextNotices::Of(const CExploration& shown) {
    const std::string& path = shown.Path();
    QStringList notices;
    if (shown.Corpus().BetweenMarks()) {
        notices << QString(BETWEEN_MARKS_NOTICE);
    }
    if (FileIsNotAText(path)) {
        // No rule reads it: nothing to advise.
        notices << QString(NOT_A_TEXT) + '.';
    } else if (shown.Rule() == EWordRule::Unicode) {
        // Advice on the encoding is given just where none was set; a text read in a chosen one has
        // no use for it.
        if (shown.Encoding().empty()) {
            if (const std::string_view told = FileHeadEncoding(path); !told.empty()) {
                notices << ToQString(NotUtf8Notice(told)) +
                               " Encoding in the menu chooses another.";
            }
        }
        // Said once a run for each script: the boxes show it well enough after that.
        const QFontDatabase::WritingSystem uncovered =
            UncoveredWritingSystem(ShownText(shown.Lines()), QFontDatabase::writingSystems());
        // Any means that no script lacks a font. Otherwise the script is noted as it is named: a
        // second text in the same script adds no sentence here.
        if (uncovered != QFontDatabase::Any && !m_toldUncovered.contains(uncovered)) {
            m_toldUncovered << uncovered;
            notices << QString("No installed font has the %1 script: its words show as boxes.")
                           .arg(QFontDatabase::writingSystemName(uncovered));
        }
    } else if (!shown.OfferUnicode()) {
        // A text without words offers Unicode letters in the picture itself.
        if (const std::string misread = FileByteRuleMisreads(path); !misread.empty()) {
            notices << ToQString(misread) + ". Unicode Letters, in the right-click menu, reads it.";
        }
    }
    return notices.join(' ');
}

// paths must not be empty: the subtraction is unsigned and would wrap, and front needs an element.
// Two paths give others = 1 and "the other dropped file was not"; three give 2 and "the 2 other
// dropped files were not".
QString OneTextAtATime(const std::vector<std::string>& paths, bool add) {
    const std::size_t others = paths.size() - 1;
    return QString("One text at a time: \"%1\" was %2, %3.")
        .arg(FileName(paths.front()), add ? "added" : "opened",
             others == 1 ? QString("the other dropped file was not")
                         : QString("the %1 other dropped files were not").arg(others));
}
