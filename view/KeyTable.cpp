// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/KeyTable.h"

#include <QStringList>

#include "platform/CmdTarget.h"
#include "platform/View.h"

namespace {
using enum EKeyRoute;

// Ties one key combination to its command and route. The sequence holds a single combination, so
// key[0] is the whole key.
CKeyBinding Key(QKeyCombination key, unsigned command, EKeyRoute route) {
    return {QKeySequence(key), command, route};
}

// The one table that the functions below read. It is built at the first call and const afterwards,
// so references and spans to it stay valid until the program ends. The first column is plain text
// for the reader and is not derived from the bindings beside it: a changed key has to be changed
// in both places.
const std::vector<CKeyRow>& Rows() {
    static const std::vector<CKeyRow> rows{
        {"Pointer on a word", "Its neighbours are drawn again and again from the text", {}, false},
        {"Left, Right",
         "The previous or next word on the line",
         {Key(Qt::Key_Left, ID_HOVER_LEFT, ViewKey), Key(Qt::Key_Right, ID_HOVER_RIGHT, ViewKey)},
         true},
        {"Up, Down",
         "The nearest word on the line above or below",
         {Key(Qt::Key_Up, ID_HOVER_UP, ViewKey), Key(Qt::Key_Down, ID_HOVER_DOWN, ViewKey)},
         true},
        {"Home, End",
         "The first or last word on the line",
         {Key(Qt::Key_Home, ID_HOVER_HOME, ViewKey), Key(Qt::Key_End, ID_HOVER_END, ViewKey)},
         true},
        {"Page Down, Page Up",
         "The next or previous page of the text",
         {Key(Qt::Key_PageDown, ID_PAGE_NEXT, Shortcut),
          Key(Qt::Key_PageUp, ID_PAGE_PREVIOUS, Shortcut)},
         true},
        {"Ctrl+Home, Ctrl+End",
         "The first or last page of the text",
         {Key(Qt::CTRL | Qt::Key_Home, ID_PAGE_FIRST, Shortcut),
          Key(Qt::CTRL | Qt::Key_End, ID_PAGE_LAST, Shortcut)},
         true},
        {"Ctrl+G",
         "Go to a page by its number",
         {Key(Qt::CTRL | Qt::Key_G, ID_PAGE_GO_TO, Shortcut)},
         true},
        {"Ctrl+F",
         "Find a word: its first occurrence, hovered on its page",
         {Key(Qt::CTRL | Qt::Key_F, ID_FIND_WORD, Shortcut)},
         true},
        {"F3, Shift+F3",
         "The next or previous occurrence of the word found",
         {Key(Qt::Key_F3, ID_FIND_NEXT, Shortcut),
          Key(Qt::SHIFT | Qt::Key_F3, ID_FIND_PREVIOUS, Shortcut)},
         true},
        {"Backspace",
         "Put the current line's own words back",
         {Key(Qt::Key_Backspace, ID_RESTORE_LINE, Shortcut)},
         true},
        {"Ctrl+K",
         "Words and Contexts: every word, its count and where it stands",
         {Key(Qt::CTRL | Qt::Key_K, ID_VIEW_WORDS_CONTEXTS, Shortcut)},
         false},
        {"Space",
         "Hold the words still, or let them move again",
         {Key(Qt::Key_Space, ID_VIEW_HOLD, ViewKey)},
         true},
        {"F1",
         "Focus mode on or off: every line but the current one grey",
         {Key(Qt::Key_F1, ID_VIEW_FOCUS, ViewKey)},
         true},
        {"Ctrl+C, Ctrl+Insert",
         "Copy the current line's words, or all lines when none is current",
         {Key(Qt::CTRL | Qt::Key_C, ID_EDIT_COPY, Accelerator),
          Key(Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY, Accelerator)},
         true},
        {"Ctrl+T, a file dropped on the window",
         "Open another text in place of the shown one",
         {Key(Qt::CTRL | Qt::Key_T, ID_FILE_OPEN_TEXT, Shortcut)},
         false},
        {"Ctrl+Shift+T, a file dropped with Ctrl held",
         "Add another text to the shown one's model: its neighbours show in its colour",
         {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_T, ID_FILE_ADD_TEXT, Shortcut)},
         false},
        {"Ctrl+Shift+S",
         "Save the picture as PNG, SVG or JPEG",
         {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_S, ID_FILE_SAVE_PICTURE, Shortcut)},
         false},
        {"Ctrl+Plus (or Ctrl+=), Ctrl+Minus",
         "Zoom in or out: 100, 125, 150, 200, 250, 300 %, as far as the screen shows",
         {Key(Qt::CTRL | Qt::Key_Plus, ID_VIEW_ZOOM_IN, Shortcut),
          Key(Qt::CTRL | Qt::Key_Equal, ID_VIEW_ZOOM_IN, Shortcut),
          Key(Qt::CTRL | Qt::Key_Minus, ID_VIEW_ZOOM_OUT, Shortcut)},
         false},
        {"Ctrl+0",
         "Back to 100 %",
         {Key(Qt::CTRL | Qt::Key_0, ID_VIEW_ZOOM_RESET, Shortcut)},
         false},
        {"F11", "Full screen on or off", {Key(Qt::Key_F11, ID_VIEW_FULL_SCREEN, Shortcut)}, false},
        {"Escape",
         "Leave full screen; else close the program",
         {Key(Qt::Key_Escape, ID_VIEW_ESCAPE, ViewKey)},
         false},
        {"Right button, Shift+F10, Menu",
         "The menu: open and add texts, Unicode letters, context, pages, find, words and "
         "contexts, probabilities, save picture, keys, about",
         {Key(Qt::SHIFT | Qt::Key_F10, ID_VIEW_MENU, Shortcut)},
         true},
        {"Ctrl+N, Ctrl+O, Ctrl+S",
         "New, Open and Save of the document, which is always empty",
         {Key(Qt::CTRL | Qt::Key_N, ID_FILE_NEW, Accelerator),
          Key(Qt::CTRL | Qt::Key_O, ID_FILE_OPEN, Accelerator),
          Key(Qt::CTRL | Qt::Key_S, ID_FILE_SAVE, Accelerator)},
         false},
        {"Ctrl+Z, Ctrl+X, Ctrl+V, F6 and their other keys",
         "Nothing: there is nothing to undo, cut, paste or move to",
         {Key(Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO, Accelerator),
          Key(Qt::CTRL | Qt::Key_X, ID_EDIT_CUT, Accelerator),
          Key(Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE, Accelerator),
          Key(Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO, Accelerator),
          Key(Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT, Accelerator),
          Key(Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE, Accelerator),
          Key(Qt::Key_F6, ID_NEXT_PANE, Accelerator),
          Key(Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE, Accelerator)},
         false},
    };
    return rows;
}
}  // namespace

// Hands out a view of the static rows without copying them; the caller may keep it.
std::span<const CKeyRow> KeyTable() {
    return Rows();
}

// Flattens the rows into the bindings of one route, in table order. Every key has its own entry,
// so ID_EDIT_COPY comes twice in the Accelerator list, for Ctrl+C and Ctrl+Insert. The caller gets
// copies, and the row of the pointer adds none.
std::vector<CKeyBinding> KeyBindings(EKeyRoute route) {
    std::vector<CKeyBinding> bindings;
    for (const CKeyRow& row : Rows()) {
        for (const CKeyBinding& binding : row.bindings) {
            // Tested for each binding and not once for the row, so a row may mix keys of several
            // routes.
            if (binding.route == route) {
                bindings.push_back(binding);
            }
        }
    }
    return bindings;
}

// Walks the table directly and stops at the first match, so of two commands on the same view key
// only the earlier would run.
unsigned ViewKeyCommand(unsigned virtualKey) {
    for (const CKeyRow& row : Rows()) {
        for (const CKeyBinding& binding : row.bindings) {
            // The route is tested first, so a key bound as a shortcut or accelerator is not
            // matched even when its code is the same. key() leaves the modifiers out, which means
            // that the code alone decides.
            if (binding.route == ViewKey && VirtualKeyOf(binding.key[0].key()) == virtualKey) {
                return binding.command;
            }
        }
    }
    // No view key has this code; 0 stands for no command, so no view key may be bound to a command
    // numbered 0.
    return 0;
}

// Puts the spoken rows into one running text. The opening sentence is there from the start, so the
// result is never empty, even if no row were marked as spoken.
QString KeysDescription() {
    QStringList sentences{
        "The words of a text, each as large as it is frequent, explored with the arrow keys."};
    for (const CKeyRow& row : Rows()) {
        // Rows left out here, such as the one for zooming, still belong to the table and their
        // keys still work; the flag affects this text only.
        if (row.spoken) {
            // Both texts are put in by a single arg() call, so a place marker inside the first
            // would not be filled by the second. The row of F1 becomes "F1: Focus mode on or off:
            // every line but the current one grey."
            sentences << QString("%1: %2.").arg(row.keys, row.does);
        }
    }
    // Each sentence brings its own full stop, so a space is enough between them.
    return sentences.join(' ');
}
