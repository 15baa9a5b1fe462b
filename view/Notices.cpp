// SPDX-License-Identifier: GPL-3.0-or-later
// What the view says of a text over the window, for a few seconds: how it was read,
// and what would read it better.
#include <QAccessible>
#include <QStringList>
#include <chrono>

#include "explore/ShownText.h"
#include "loader/TextEncoding.h"
#include "platform/QtFont.h"
#include "view/PelmarShuffleView.h"
#include "view/ScriptFonts.h"

namespace {
constexpr std::chrono::milliseconds kNoticePeriod{4000};
}  // namespace

void CPelmarShuffleView::TellOfText() {
    // What was said of the text before is no longer so.
    HideNotice();
    const std::string& path = m_pExploration->Path();
    QStringList notices;
    if (FileIsNotAText(path)) {
        // No rule reads it: nothing to advise.
        notices << QString(NOT_A_TEXT) + '.';
    } else if (m_eRule == EWordRule::Unicode) {
        if (const std::string_view told = FileHeadEncoding(path);
            m_pExploration->Encoding().empty() && !told.empty()) {
            notices << ToQString(NotUtf8Notice(told)) + " Encoding in the menu chooses another.";
        }
        // Said once a run for each script: the boxes show it well enough after that.
        const QFontDatabase::WritingSystem uncovered = UncoveredWritingSystem(
            ShownText(m_pExploration->Lines()), QFontDatabase::writingSystems());
        if (uncovered != QFontDatabase::Any && !m_toldUncovered.contains(uncovered)) {
            m_toldUncovered << uncovered;
            notices << QString("No installed font has the %1 script: its words show as boxes.")
                           .arg(QFontDatabase::writingSystemName(uncovered));
        }
    } else if (!m_pExploration->OfferUnicode()) {
        // A text without words offers Unicode letters in the picture itself.
        if (const std::string misread = FileByteRuleMisreads(path); !misread.empty()) {
            notices << ToQString(misread) + ". Unicode Letters, in the right-click menu, reads it.";
        }
    }
    if (!notices.isEmpty()) {
        ShowNotice(notices.join(' '));
    }
}

void CPelmarShuffleView::ShowNotice(const QString& text) {
    m_strNotice = text;
    SetTimer(NOTICE_TIMER_ID, kNoticePeriod);
    RedrawWindow();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CPelmarShuffleView::HideNotice() {
    KillTimer(NOTICE_TIMER_ID);
    if (!m_strNotice.isEmpty()) {
        m_strNotice.clear();
        RedrawWindow();
    }
}
