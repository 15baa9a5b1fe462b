// SPDX-License-Identifier: GPL-3.0-or-later
// The view's menu of the right button, Shift+F10 and the Menu key.
#include <QMenu>
#include <algorithm>

#include "view/KeyTable.h"

#include "view/Encodings.h"
#include "view/PelmarShuffleView.h"

// Builds the view's pop-up menu afresh at each opening, so that marks and enabled items match the
// current state, and shows it at a point in screen coordinates. A menu asked for from the keyboard
// has no point of its own and opens at the middle of the hovered word, or of the view when none is
// hovered.
CPoint CPelmarShuffleView::KeyboardMenuPoint() const {
    QPoint at = rect().center();
    if (const CPlacedWord* hovered = Hovered(); hovered != nullptr) {
        const CRect word = hovered->GetRect();
        at =
            Geometry().ToWindow(CPoint{(word.left + word.right) / 2, (word.top + word.bottom) / 2});
        // A word partly inside has its middle outside; the menu still opens inside.
        at = QPoint(std::clamp(at.x(), 0, width() - 1), std::clamp(at.y(), 0, height() - 1));
    }
    const QPoint global = mapToGlobal(at);
    return {global.x(), global.y()};
}

void CPelmarShuffleView::OnContextMenu(CPoint point) {
    if (point == CPoint{-1, -1}) {
        point = KeyboardMenuPoint();
    }
    // Each item only sends its command number; id is captured by value because the action keeps
    // the handler.
    const auto command = [this](unsigned id) { return [this, id] { SendCommand(id); }; };
    QMenu menu(this);
    menu.addAction("Open &Text...\tCtrl+T", command(ID_FILE_OPEN_TEXT));
    menu.addAction("&Add Text...\tCtrl+Shift+T", command(ID_FILE_ADD_TEXT))
        ->setEnabled(CanAddText());
    menu.addAction("&Remove Added Texts", command(ID_FILE_REMOVE_ADDED))
        ->setEnabled(m_pExploration->Paths().size() > 1);
    QAction* unicode = menu.addAction("&Unicode Letters", command(ID_VIEW_UNICODE));
    unicode->setCheckable(true);
    unicode->setChecked(m_eRule == EWordRule::Unicode);
    AddEncodingMenu(menu, m_strEncoding, [this](unsigned id) { SendCommand(id); });
    QMenu* context = menu.addMenu("Conte&xt");
    int words = 1;
    for (const char* name : {"&One Word", "&Two Words", "T&hree Words"}) {
        QAction* choice = context->addAction(name, command(ID_CONTEXT_ONE + words - 1));
        choice->setCheckable(true);
        // words goes up only after the comparison, so the number above and the mark here use the
        // same count.
        choice->setChecked(m_pExploration->Context() == words++);
    }
    menu.addSeparator();
    menu.addAction("&Go to Page...\tCtrl+G", command(ID_PAGE_GO_TO));
    menu.addAction("&Find Word...\tCtrl+F", command(ID_FIND_WORD));
    menu.addAction("&Words and Contexts...\tCtrl+K", command(ID_VIEW_WORDS_CONTEXTS));
    menu.addSeparator();
    menu.addAction("&Probabilities", command(ID_VIEW_PROBABILITIES));
    menu.addAction("&Save Picture As...\tCtrl+Shift+S", command(ID_FILE_SAVE_PICTURE));
    menu.addSeparator();
    menu.addAction("&Keys and Mouse...", command(ID_HELP_KEYS));
    menu.addAction("&About PelmarShuffle...", command(ID_APP_ABOUT));
    // Blocks until the menu closes, so the menu on the stack outlives its actions.
    menu.exec(QPoint(point.x, point.y));
}
