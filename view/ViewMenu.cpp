// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <algorithm>
#include <map>

#include "view/Commands.h"
#include "view/PelmarShuffleView.h"

namespace {
// A submenu as it is being filled.
struct CShownSubmenu {
    QMenu* menu;
    QActionGroup* group;  // null unless its items are one choice
};
}  // namespace

// One pass over Commands() fills the menu, so a submenu appears where the first command that names
// it comes in the record. The map finds that submenu again for later commands; its own order, by
// address, never shows in the menu.
void FillViewMenu(QMenu& menu, CPelmarShuffleView& view) {
    std::map<const CSubmenu*, CShownSubmenu> submenus;
    for (const CCommand& command : Commands()) {
        const QString label = command.labelOf ? command.labelOf(view) : command.label;
        if (label.isEmpty() && !command.labelOf) {
            continue;
        }
        QMenu* into = &menu;
        QActionGroup* group = nullptr;
        if (command.submenu != nullptr) {
            auto [entry, made] = submenus.try_emplace(command.submenu);
            if (made) {
                QMenu* submenu = menu.addMenu(command.submenu->title);
                entry->second = {submenu,
                                 command.submenu->exclusive ? new QActionGroup(submenu) : nullptr};
            }
            into = entry->second.menu;
            group = entry->second.group;
        }
        // A command whose labelOf gives an empty text gets this far, so its submenu exists even
        // when no item enters it. The last loop then greys such a submenu out.
        if (label.isEmpty()) {
            continue;
        }
        if (command.separatorBefore) {
            into->addSeparator();
        }
        const QString text =
            command.keys.empty() ? label : label + '\t' + ShortcutText(command.keys.front().key);
        // The item keeps a reference to view and its own copy of the id, so view must outlive the
        // menu's actions.
        QAction* action = into->addAction(text, [&view, id = command.id] { view.SendCommand(id); });
        // setCheckable comes first because Qt ignores setChecked on an action that is not
        // checkable.
        if (command.checked) {
            action->setCheckable(true);
            action->setChecked(command.checked(view));
        }
        if (command.enabled) {
            action->setEnabled(command.enabled(view));
        }
        if (group != nullptr) {
            group->addAction(action);
        }
    }
    for (const auto& entry : submenus) {
        entry.second.menu->menuAction()->setEnabled(!entry.second.menu->isEmpty());
    }
}

QPoint KeyboardMenuPoint(const CPelmarShuffleView& view) {
    QPoint at = view.rect().center();
    if (const CPlacedWord* hovered = view.Hovered(); hovered != nullptr) {
        const CRect word = hovered->GetRect();
        // The middle is taken in the picture's coordinates and then turned into window pixels. If
        // it comes out at x = -10, the clamp below moves it to 0.
        at = view.Geometry().ToWindow(
            CPoint{(word.left + word.right) / 2, (word.top + word.bottom) / 2});
        // A word partly inside has its middle outside; the menu still opens inside.
        at = QPoint(std::clamp(at.x(), 0, view.width() - 1),
                    std::clamp(at.y(), 0, view.height() - 1));
    }
    return view.mapToGlobal(at);
}
