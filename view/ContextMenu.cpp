// SPDX-License-Identifier: GPL-3.0-or-later
// The view's menu of the right button, Shift+F10 and the Menu key.
#include <QMenu>
#include <algorithm>

#include "view/Encodings.h"
#include "view/PelmarShuffleView.h"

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
    const auto command = [this](unsigned id) { return [this, id] { SendCommand(id); }; };
    QMenu menu(this);
    menu.addAction("Open &Text...\tCtrl+T", command(ID_FILE_OPEN_TEXT));
    QAction* unicode = menu.addAction("&Unicode Letters", command(ID_VIEW_UNICODE));
    unicode->setCheckable(true);
    unicode->setChecked(m_eRule == EWordRule::Unicode);
    AddEncodingMenu(menu, m_strEncoding, [this](unsigned id) { SendCommand(id); });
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
    menu.exec(QPoint(point.x, point.y));
}
