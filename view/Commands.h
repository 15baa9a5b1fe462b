// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class CPelmarShuffleView;

// Command numbers of the program's own commands, beside the framework's (CmdTarget.h).
inline constexpr unsigned ID_VIEW_PROBABILITIES = 32771;
inline constexpr unsigned ID_HELP_KEYS = 32780;
inline constexpr unsigned ID_VIEW_FOCUS = 32781;
inline constexpr unsigned ID_VIEW_HOLD = 32782;
inline constexpr unsigned ID_HOVER_LEFT = 32783;
inline constexpr unsigned ID_HOVER_RIGHT = 32784;
inline constexpr unsigned ID_HOVER_UP = 32785;
inline constexpr unsigned ID_HOVER_DOWN = 32786;
inline constexpr unsigned ID_HOVER_HOME = 32787;
inline constexpr unsigned ID_HOVER_END = 32788;
inline constexpr unsigned ID_VIEW_ESCAPE = 32789;
inline constexpr unsigned ID_FILE_OPEN_TEXT = 32790;
inline constexpr unsigned ID_VIEW_UNICODE = 32791;
inline constexpr unsigned ID_FILE_SAVE_PICTURE = 32792;
inline constexpr unsigned ID_VIEW_ZOOM_IN = 32793;
inline constexpr unsigned ID_VIEW_ZOOM_OUT = 32794;
inline constexpr unsigned ID_VIEW_ZOOM_RESET = 32795;
inline constexpr unsigned ID_VIEW_FULL_SCREEN = 32796;
inline constexpr unsigned ID_VIEW_MENU = 32797;
inline constexpr unsigned ID_PAGE_NEXT = 32798;
inline constexpr unsigned ID_PAGE_PREVIOUS = 32799;
inline constexpr unsigned ID_PAGE_FIRST = 32800;
inline constexpr unsigned ID_PAGE_LAST = 32801;
inline constexpr unsigned ID_PAGE_GO_TO = 32802;
inline constexpr unsigned ID_FIND_WORD = 32803;
inline constexpr unsigned ID_FIND_NEXT = 32804;
inline constexpr unsigned ID_FIND_PREVIOUS = 32805;
inline constexpr unsigned ID_RESTORE_LINE = 32806;
inline constexpr unsigned ID_VIEW_WORDS_CONTEXTS = 32807;
// The Encoding menu: as the text's head tells it, then each of the known encodings
// in their order, from ID_ENCODING_FIRST on.
inline constexpr unsigned ID_ENCODING_DETECT = 32808;
inline constexpr unsigned ID_ENCODING_FIRST = 32809;
inline constexpr unsigned ID_FILE_ADD_TEXT = 32840;
inline constexpr unsigned ID_FILE_REMOVE_ADDED = 32841;
// The Context menu: one, two and three words.
inline constexpr unsigned ID_CONTEXT_ONE = 32842;
inline constexpr unsigned ID_CONTEXT_TWO = 32843;
inline constexpr unsigned ID_CONTEXT_THREE = 32844;
inline constexpr unsigned ID_PAGE_BACK = 32845;
inline constexpr unsigned ID_PAGE_FORWARD = 32846;
// The Recent Texts menu: the texts opened last, the newest first, from
// ID_RECENT_TEXT_FIRST on.
inline constexpr unsigned ID_RECENT_TEXT_FIRST = 32847;
inline constexpr unsigned ID_VIEW_WHOLE_LINES = 32857;
inline constexpr unsigned ID_JOURNAL_KEEP = 32858;
inline constexpr unsigned ID_VIEW_JOURNAL = 32859;
inline constexpr unsigned ID_VIEW_WHOLE_FILE = 32860;

// How a key reaches its command.
enum class EKeyRoute {
    Accelerator,  // the frame's accelerator table: a command before the view sees the key
    Shortcut,     // a window shortcut of the view's
    ViewKey,      // the view's key handler, by virtual-key code
};

struct CCommandKey {
    QKeySequence key;  // for a view key, the key alone
    EKeyRoute route;
};

// Who runs a command. Every command is routed through the view, the document, the
// frame and the application in turn; the view runs its own from the record, the
// others answer in their own OnCmdMsg.
enum class ECommandTarget { View, Document, Frame, Application, Nobody };

// A submenu of the view's menu.
struct CSubmenu {
    QString title;
    bool exclusive;  // its items are one choice, shown as radio items
};

// One command, written once: the view's menu, the keys and the view's dispatch are
// all made from it.
struct CCommand {
    unsigned id;
    // The item's text in the view's menu, with its mnemonic and without the shortcut,
    // which the menu adds from the first key; empty: not in the menu. The menu shows
    // its items in the record's order.
    QString label{};
    // The item's text where it changes with what the view shows, in place of label;
    // empty leaves the item out. A submenu with no item shows, disabled.
    std::function<QString(const CPelmarShuffleView&)> labelOf{};
    const CSubmenu* submenu = nullptr;  // in the menu itself when null
    bool separatorBefore = false;       // within its menu
    std::vector<CCommandKey> keys{};
    ECommandTarget target = ECommandTarget::View;
    std::function<void(CPelmarShuffleView&)> run{};  // the view's own commands
    // An item with checked is checkable; one without enabled is always enabled.
    std::function<bool(const CPelmarShuffleView&)> checked{};
    std::function<bool(const CPelmarShuffleView&)> enabled{};
};

// Every command of the window, the menu's first and in its order.
std::span<const CCommand> Commands();
// The command numbered id, or null.
const CCommand* FindCommand(unsigned id);

// One key and the command it runs.
struct CKeyBinding {
    QKeySequence key;
    unsigned command;
};

// The keys of one route, in the record's order.
std::vector<CKeyBinding> KeyBindings(EKeyRoute route);
// The command of a view key's virtual-key code, or 0.
unsigned ViewKeyCommand(unsigned virtualKey);
// A key as menus show it: "Ctrl+Shift+T".
QString ShortcutText(const QKeySequence& key);

// A row of the keys dialog: the keys as a reader names them, what they do, and the
// commands behind them. A row of the pointer alone has no command.
struct CKeyRow {
    // %1 stands for the shortcut text of the commands' keys, ", " between them; empty
    // is %1 alone. Written out where Qt's names would not do ("Page Down", "Escape").
    QString keys;
    QString does;
    std::vector<unsigned> commands;
    bool spoken;  // told to assistive technology as the window's description
};

// Every row of the keys dialog, in its order; each command with keys is in one.
std::span<const CKeyRow> KeyRows();
// The keys as the dialog shows them: "F3, Shift+F3".
QString KeyNames(const CKeyRow& row);
