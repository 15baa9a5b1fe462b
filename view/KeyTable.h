// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <span>
#include <vector>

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

// How a key reaches its command.
enum class EKeyRoute {
    Accelerator,  // the frame's accelerator table: a command before the view sees the key
    Shortcut,     // a window shortcut of the view's
    ViewKey,      // the view's key handler, by virtual-key code
};

// One key and the command it runs.
struct CKeyBinding {
    QKeySequence key;  // for a view key, the key alone
    unsigned command;
    EKeyRoute route;
};

// A row of the keys dialog: the keys as a reader names them, what they do, and the
// bindings behind them. A row of the pointer alone has no binding.
struct CKeyRow {
    QString keys;
    QString does;
    std::vector<CKeyBinding> bindings;
    bool spoken;  // told to assistive technology as the window's description
};

// Every key of the window, each written once.
std::span<const CKeyRow> KeyTable();

// The bindings of one route, in the table's order.
std::vector<CKeyBinding> KeyBindings(EKeyRoute route);

// The command of a view key's virtual-key code, or 0.
unsigned ViewKeyCommand(unsigned virtualKey);

// What the window tells assistive technology of its keys.
QString KeysDescription();
