// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Commands.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <tuple>

#include "loader/TextEncoding.h"
#include "platform/CmdTarget.h"
#include "platform/Settings.h"
#include "platform/View.h"
#include "view/PelmarShuffleView.h"

// Builds, on first use, one table holding the window's commands with their menu text, keys and
// handlers, and answers lookups from it. Menu items, key bindings and dispatch all read the same
// records, so a change here reaches each of them. State that can change, such as check marks and
// the recent texts, is asked of the view through the stored functions at the time of use. A second
// table describes the keys for a reader and names commands by number, so its numbers must exist in
// the first. The assertion leaves the encodings 32809 to 32839, 31 at most.
static_assert(ID_ENCODING_FIRST + KNOWN_ENCODINGS.size() <= ID_FILE_ADD_TEXT,
              "the Encoding menu's commands would take the numbers of the commands after it");

namespace {
using enum EKeyRoute;
using enum ECommandTarget;

// Makes a sequence of exactly one key press. ViewKeyCommand relies on that when it looks at the
// first element alone.
CCommandKey Key(QKeyCombination key, EKeyRoute route) {
    return {QKeySequence(key), route};
}

// name with its first letter or digit that no item before it took as its mnemonic;
// taken gets that character. The ISO-8859 names run out of characters: a few go
// without, and the arrow keys reach them.
QString WithMnemonic(const QString& name, QString& taken) {
    // The result depends on the order of the calls, since each one adds to taken. Once "Automatic"
    // has taken the a, a name "ASCII" would skip its first letter and become "A&SCII".
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Mnemonics ignore case but the search in taken does not, so both the stored and the
        // tested character are lower case.
        const QChar c = name[i].toLower();
        // Hyphens, spaces and other punctuation are passed over, so a mnemonic is a character that
        // can be typed as a plain letter or digit.
        if (c.isLetterOrNumber() && !taken.contains(c)) {
            taken += c;
            return name.left(i) + '&' + name.mid(i);
        }
    }
    // With every usable character taken, the name goes back unmarked and taken stays as it was.
    return name;
}
}  // namespace

// The lambdas run the view's handlers, to which this function is a friend.
std::span<const CCommand> Commands() {
    // The lambda runs once, at the first call, and the vector is const from then on. Fixed labels
    // and keys are therefore settled at that moment; whatever must follow the view has to go into
    // labelOf, checked or enabled, which run at each use.
    static const std::vector<CCommand> commands = [] {
        // The records keep the addresses of these submenus, so they are static: as plain locals
        // they would be gone when the lambda returns, while the records live on. Encoding and
        // Context are each one choice among their items; the recent texts are separate actions,
        // hence not exclusive.
        static const CSubmenu encodingMenu{"&Encoding", true};
        static const CSubmenu contextMenu{"Conte&xt", true};
        static const CSubmenu recentMenu{"Recent &Texts", false};
        // The order of these records is the order of the menu. A field left out takes its default:
        // the view as target, the menu itself instead of a submenu, no separator, and always
        // enabled. Designated initializers have to follow the order of the fields in CCommand.
        std::vector<CCommand> all{
            {.id = ID_FILE_OPEN_TEXT,
             .label = "Open &Text...",
             .keys = {Key(Qt::CTRL | Qt::Key_T, Shortcut)},
             .run = [](CPelmarShuffleView& view) { view.OnOpenText(); }},
            {.id = ID_FILE_ADD_TEXT,
             .label = "&Add Text...",
             .keys = {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_T, Shortcut)},
             .run = [](CPelmarShuffleView& view) { view.OnAddText(); },
             .enabled = [](const CPelmarShuffleView& view) { return view.CanAddText(); }},
            {.id = ID_FILE_REMOVE_ADDED,
             .label = "&Remove Added Texts",
             .run =
                 [](CPelmarShuffleView& view) { view.m_session.RemoveAdded(*view.m_pExploration); },
             .enabled =
                 [](const CPelmarShuffleView& view) {
                     // The shown text's own path counts too, so one path means that nothing was
                     // added, and the item is enabled from two on.
                     return view.Exploration().Paths().size() > 1;
                 }},
            {.id = ID_VIEW_UNICODE,
             .label = "&Unicode Letters",
             .run =
                 [](CPelmarShuffleView& view) {
                     // Only the toggle is passed on; the record keeps no state of its own. The
                     // check mark comes from the view's word rule when it is next asked for, so
                     // the two cannot drift apart.
                     view.m_session.ToggleUnicode(*view.m_pExploration);
                 },
             .checked =
                 [](const CPelmarShuffleView& view) {
                     return view.WordRule() == EWordRule::Unicode;
                 }},
            {.id = ID_VIEW_WHOLE_FILE,
             .label = "Whole &File",
             .run =
                 [](CPelmarShuffleView& view) { view.m_session.ToggleWhole(*view.m_pExploration); },
             .checked = [](const CPelmarShuffleView& view) { return view.WholeFile(); }},
        };

        // Recent Texts follows Open Text.
        std::vector<CCommand> recent;
        // Each possible slot gets a record now, however many texts are remembered, because the
        // table is never rebuilt. The slot's index gives the number: slot 0 is 32847 and slot 9 is
        // 32856, just below ID_VIEW_WHOLE_LINES, so there is room for ten.
        for (int i = 0; i < CSettings::MAX_RECENT_TEXTS; ++i) {
            recent.push_back({.id = ID_RECENT_TEXT_FIRST + static_cast<unsigned>(i),
                              .labelOf =
                                  [i](const CPelmarShuffleView& view) {
                                      // Read again at each call, so that a text opened since the
                                      // table was built shows up. The lambda holds only the slot's
                                      // index, not a path.
                                      const QStringList texts = view.RecentTexts();
                                      // With three texts remembered, slots 3 and up return an
                                      // empty string here, which leaves them out of the menu. The
                                      // test must come before texts[i] is read.
                                      if (i >= texts.size()) {
                                          return QString();
                                      }
                                      // "&1" to "&9", then "1&0", before the path.
                                      QString number = QString::number(i + 1);
                                      // The mark goes before the last digit: at index 0 in "3", at
                                      // index 1 in "10". The tenth item thus answers to 0 and does
                                      // not share the 1 with the first.
                                      number.insert(number.size() - 1, '&');
                                      // A single ampersand in a path would be read as a mnemonic,
                                      // so it is doubled to show as itself: "a&b.txt" in the first
                                      // slot gives "&1 a&&b.txt". Only the path is treated so, as
                                      // the number's own ampersand has to stay single.
                                      return number + ' ' + QString(texts[i]).replace('&', "&&");
                                  },
                              .submenu = &recentMenu,
                              .run = [i](CPelmarShuffleView& view) { view.OpenRecentText(i); }});
        }
        // Position 1 is right behind Open Text, the first record. Anything put before that record
        // in the list above would shift where the submenu appears.
        all.insert(all.begin() + 1, recent.begin(), recent.end());

        // Shared by all items of the Encoding menu, which keeps their mnemonics distinct.
        // "Automatic" is named first and so gets its a; the encodings choose from what is left, in
        // their order.
        QString taken;
        all.push_back(
            {.id = ID_ENCODING_DETECT,
             .label = WithMnemonic("Automatic", taken),
             .submenu = &encodingMenu,
             .run =
                 [](CPelmarShuffleView& view) {
                     // An empty name is the choice of detection, and the check mark below tests
                     // for the same empty name. The encodings that follow pass their own name
                     // instead.
                     view.m_session.ChooseEncoding(*view.m_pExploration, {});
                 },
             .checked = [](const CPelmarShuffleView& view) { return view.Encoding().empty(); }});
        // An encoding's number is its place in KNOWN_ENCODINGS: index 3 becomes 32812. Reordering
        // that array changes both the numbers and the mnemonics. The separator before index 0 sets
        // the named encodings apart from "Automatic".
        for (std::size_t i = 0; i < KNOWN_ENCODINGS.size(); ++i) {
            // A string of its own, which both lambdas copy, so each record goes on choosing and
            // testing its own encoding after the loop has moved on.
            const std::string name(KNOWN_ENCODINGS[i]);
            all.push_back(
                {.id = ID_ENCODING_FIRST + static_cast<unsigned>(i),
                 .label = WithMnemonic(QString::fromLatin1(name), taken),
                 .submenu = &encodingMenu,
                 .separatorBefore = i == 0,
                 .run =
                     [name](CPelmarShuffleView& view) {
                         view.m_session.ChooseEncoding(*view.m_pExploration, name);
                     },
                 .checked =
                     [name](const CPelmarShuffleView& view) { return view.Encoding() == name; }});
        }
        // Counts along with the labels, so a label's place decides its number and its context:
        // "T&hree Words" gets 3 and 32842 + 2 = 32844, which is ID_CONTEXT_THREE. The three
        // constants must stay consecutive. The h is marked because Two already has the t.
        int words = 1;
        for (const char* label : {"&One Word", "&Two Words", "T&hree Words"}) {
            all.push_back({.id = ID_CONTEXT_ONE + static_cast<unsigned>(words - 1),
                           .label = label,
                           .submenu = &contextMenu,
                           .run =
                               [words](CPelmarShuffleView& view) {
                                   // words is captured by value; by reference, all three items
                                   // would refer to a variable that ends with the lambda building
                                   // the table.
                                   view.m_session.ChooseContext(*view.m_pExploration, words);
                               },
                           .checked =
                               [words](const CPelmarShuffleView& view) {
                                   return view.Exploration().Context() == words;
                               }});
            ++words;
        }

        // The rest of the menu. Records aimed at the frame or the application have no run, since
        // those answer in their own handlers. Whole Lines still has checked, because the view can
        // tell its state although the frame carries it out.
        all.insert(
            all.end(),
            {
                {.id = ID_PAGE_GO_TO,
                 .label = "&Go to Page...",
                 .separatorBefore = true,
                 .keys = {Key(Qt::CTRL | Qt::Key_G, Shortcut)},
                 .run = [](CPelmarShuffleView& view) { view.OnGoToPage(); }},
                {.id = ID_FIND_WORD,
                 .label = "&Find Word...",
                 .keys = {Key(Qt::CTRL | Qt::Key_F, Shortcut)},
                 .run = [](CPelmarShuffleView& view) { view.OnFindWord(); }},
                {.id = ID_VIEW_WHOLE_LINES,
                 .label = "&Whole Lines",
                 .keys = {Key(Qt::CTRL | Qt::Key_L, Shortcut)},
                 .target = Frame,
                 .checked = [](const CPelmarShuffleView& view) { return view.WholeLines(); }},
                {.id = ID_VIEW_WORDS_CONTEXTS,
                 .label = "&Words and Contexts...",
                 .keys = {Key(Qt::CTRL | Qt::Key_K, Shortcut)},
                 .target = Frame},
                {.id = ID_VIEW_JOURNAL,
                 .label = "&Journal...",
                 .keys = {Key(Qt::CTRL | Qt::Key_J, Shortcut)},
                 .target = Frame},
                {.id = ID_VIEW_PROBABILITIES,
                 .label = "&Probabilities",
                 .separatorBefore = true,
                 .target = Frame},
                {.id = ID_FILE_SAVE_PICTURE,
                 .label = "&Save Picture As...",
                 .keys = {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_S, Shortcut)},
                 .run = [](CPelmarShuffleView& view) { view.OnFileSavePicture(); }},
                {.id = ID_HELP_KEYS,
                 .label = "&Keys and Mouse...",
                 .separatorBefore = true,
                 .target = Frame},
                {.id = ID_APP_ABOUT, .label = "&About PelmarShuffle...", .target = Application},
            });

        // The hover's steps, then the commands that only keys reach.
        for (const auto& [id, key, step] :
             std::initializer_list<std::tuple<unsigned, Qt::Key, CHoverStep>>{
                 {ID_HOVER_LEFT, Qt::Key_Left, CHoverStep::Left},
                 {ID_HOVER_RIGHT, Qt::Key_Right, CHoverStep::Right},
                 {ID_HOVER_UP, Qt::Key_Up, CHoverStep::Up},
                 {ID_HOVER_DOWN, Qt::Key_Down, CHoverStep::Down},
                 {ID_HOVER_HOME, Qt::Key_Home, CHoverStep::Home},
                 {ID_HOVER_END, Qt::Key_End, CHoverStep::End}}) {
            // No label, so these stay out of the menu. They are view keys, not shortcuts, and so
            // reach their command through ViewKeyCommand. The arrow and its step are paired in one
            // tuple, which keeps a key from moving the wrong way.
            all.push_back({.id = id,
                           .keys = {Key(QKeyCombination(key), ViewKey)},
                           .run = [step](CPelmarShuffleView& view) {
                               // Step moves the hover first, and its result is what HoverChanged
                               // is told; the view has to hear of each step this way.
                               view.HoverChanged(view.m_pExploration->Step(step));
                           }});
        }
        // Records without a label, reached by key alone. Their order does not show in the menu,
        // but it is the order in which KeyBindings returns their keys.
        all.insert(
            all.end(), {
                           {.id = ID_PAGE_NEXT,
                            .keys = {Key(QKeyCombination(Qt::Key_PageDown), Shortcut)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    // No range test is made here: on the last page this asks for
                                    // PageCount(), and on the first page the command below asks
                                    // for -1. ShowPage is what receives such numbers.
                                    view.ShowPage(view.m_pExploration->Page() + 1);
                                }},
                           {.id = ID_PAGE_PREVIOUS,
                            .keys = {Key(QKeyCombination(Qt::Key_PageUp), Shortcut)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    view.ShowPage(view.m_pExploration->Page() - 1);
                                }},
                           {.id = ID_PAGE_FIRST,
                            .keys = {Key(Qt::CTRL | Qt::Key_Home, Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.JumpToPage(0); }},
                           {.id = ID_PAGE_LAST,
                            .keys = {Key(Qt::CTRL | Qt::Key_End, Shortcut)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    // Pages count from 0, so the last of 12 is 11. The first and
                                    // last page go through JumpToPage, unlike the steps by one
                                    // page, as they are among the jumps that Back and Forward
                                    // retrace.
                                    view.JumpToPage(view.m_pExploration->PageCount() - 1);
                                }},
                           {.id = ID_PAGE_BACK,
                            .keys = {Key(Qt::ALT | Qt::Key_Left, Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.OnBack(); }},
                           {.id = ID_PAGE_FORWARD,
                            .keys = {Key(Qt::ALT | Qt::Key_Right, Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.OnForward(); }},
                           {.id = ID_FIND_NEXT,
                            .keys = {Key(QKeyCombination(Qt::Key_F3), Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.OnFindNext(true); }},
                           {.id = ID_FIND_PREVIOUS,
                            .keys = {Key(Qt::SHIFT | Qt::Key_F3, Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.OnFindNext(false); }},
                           {.id = ID_RESTORE_LINE,
                            .keys = {Key(QKeyCombination(Qt::Key_Backspace), Shortcut)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    // RestoreLine acts on the exploration and Changed passes its
                                    // result to the view. The hold command below has the same two
                                    // parts.
                                    view.Changed(view.m_pExploration->RestoreLine());
                                }},
                           {.id = ID_JOURNAL_KEEP,
                            .keys = {Key(QKeyCombination(Qt::Key_Return), Shortcut)},
                            .run = [](CPelmarShuffleView& view) { view.OnKeep(); }},
                           {.id = ID_VIEW_HOLD,
                            .keys = {Key(QKeyCombination(Qt::Key_Space), ViewKey)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    view.Changed(view.m_pExploration->ToggleHeld());
                                }},
                           {.id = ID_VIEW_FOCUS,
                            .keys = {Key(QKeyCombination(Qt::Key_F1), ViewKey)},
                            .run = [](CPelmarShuffleView& view) { view.OnFocus(); }},
                           // The framework's Copy, which no class of it handles, copies the words.
                           {.id = ID_EDIT_COPY,
                            .keys = {Key(Qt::CTRL | Qt::Key_C, Accelerator),
                                     Key(Qt::CTRL | Qt::Key_Insert, Accelerator)},
                            .run = [](CPelmarShuffleView& view) { view.OnEditCopy(); }},
                           {.id = ID_VIEW_ZOOM_IN,
                            .keys = {Key(Qt::CTRL | Qt::Key_Plus, Shortcut),
                                     Key(Qt::CTRL | Qt::Key_Equal, Shortcut)},
                            .target = Frame},
                           {.id = ID_VIEW_ZOOM_OUT,
                            .keys = {Key(Qt::CTRL | Qt::Key_Minus, Shortcut)},
                            .target = Frame},
                           {.id = ID_VIEW_ZOOM_RESET,
                            .keys = {Key(Qt::CTRL | Qt::Key_0, Shortcut)},
                            .target = Frame},
                           {.id = ID_VIEW_FULL_SCREEN,
                            .keys = {Key(QKeyCombination(Qt::Key_F11), Shortcut)},
                            .target = Frame},
                           {.id = ID_VIEW_ESCAPE,
                            .keys = {Key(QKeyCombination(Qt::Key_Escape), ViewKey)},
                            .run = [](CPelmarShuffleView& view) { view.OnEscape(); }},
                           {.id = ID_VIEW_MENU,
                            .keys = {Key(Qt::SHIFT | Qt::Key_F10, Shortcut)},
                            .run =
                                [](CPelmarShuffleView& view) {
                                    view.OnContextMenu({-1, -1});
                                }},
                           // The framework's accelerator table. The edit keys and the pane keys
                           // have no handler, so they do nothing.
                           {.id = ID_FILE_NEW,
                            .keys = {Key(Qt::CTRL | Qt::Key_N, Accelerator)},
                            .target = Application},
                           {.id = ID_FILE_OPEN,
                            .keys = {Key(Qt::CTRL | Qt::Key_O, Accelerator)},
                            .target = Application},
                           {.id = ID_FILE_SAVE,
                            .keys = {Key(Qt::CTRL | Qt::Key_S, Accelerator)},
                            .target = Document},
                           {.id = ID_EDIT_UNDO,
                            .keys = {Key(Qt::CTRL | Qt::Key_Z, Accelerator),
                                     Key(Qt::ALT | Qt::Key_Backspace, Accelerator)},
                            .target = Nobody},
                           {.id = ID_EDIT_CUT,
                            .keys = {Key(Qt::CTRL | Qt::Key_X, Accelerator),
                                     Key(Qt::SHIFT | Qt::Key_Delete, Accelerator)},
                            .target = Nobody},
                           {.id = ID_EDIT_PASTE,
                            .keys = {Key(Qt::CTRL | Qt::Key_V, Accelerator),
                                     Key(Qt::SHIFT | Qt::Key_Insert, Accelerator)},
                            .target = Nobody},
                           {.id = ID_NEXT_PANE,
                            .keys = {Key(QKeyCombination(Qt::Key_F6), Accelerator)},
                            .target = Nobody},
                           {.id = ID_PREV_PANE,
                            .keys = {Key(Qt::SHIFT | Qt::Key_F6, Accelerator)},
                            .target = Nobody},
                       });
        return all;
    }();
    // The span only points into the static vector. As that is never altered, spans and the
    // pointers from FindCommand stay valid for as long as the program runs.
    return commands;
}

// Searches the records one by one and compares their numbers. Should two records share a number,
// the earlier one is found and the later one is never reached, so numbers must be unique.
const CCommand* FindCommand(unsigned id) {
    const std::span<const CCommand> commands = Commands();
    const auto found = std::ranges::find(commands, id, &CCommand::id);
    return found != commands.end() ? &*found : nullptr;
}

// Builds a new list at each call. A command with two keys gives two entries: Copy appears under
// the accelerators once for Ctrl+C and once for Ctrl+Insert.
std::vector<CKeyBinding> KeyBindings(EKeyRoute route) {
    std::vector<CKeyBinding> bindings;
    for (const CCommand& command : Commands()) {
        for (const CCommandKey& key : command.keys) {
            // The route belongs to the key, not to the command, so one command may have keys on
            // different routes and each list gets only its own.
            if (key.route == route) {
                bindings.push_back({key.key, command.id});
            }
        }
    }
    return bindings;
}

// Looks through the view keys only. Left finds the hover's step, while Alt+Left, a shortcut for
// going back, is not among the candidates.
unsigned ViewKeyCommand(unsigned virtualKey) {
    for (const CKeyBinding& binding : KeyBindings(ViewKey)) {
        // Qt's key is turned into a virtual-key code to compare like with like. key() leaves out
        // modifiers, and the argument carries none, so a caller to whom Ctrl or Shift matters must
        // test them itself.
        if (VirtualKeyOf(binding.key[0].key()) == virtualKey) {
            return binding.command;
        }
    }
    return 0;
}

// The native form follows the platform, so the text suits display and should not be stored or
// compared.
QString ShortcutText(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

std::span<const CKeyRow> KeyRows() {
    // KeyNames looks up each number listed here and needs to find it, so a command taken out of
    // Commands() must leave its row as well. The order of the numbers in a row is the order of the
    // keys shown, and should match the order in the description, such as "previous or next".
    static const std::vector<CKeyRow> rows{
        {"Pointer on a word", "Its neighbours are drawn again and again from the text", {}, false},
        {{}, "The previous or next word on the line", {ID_HOVER_LEFT, ID_HOVER_RIGHT}, true},
        {{}, "The nearest word on the line above or below", {ID_HOVER_UP, ID_HOVER_DOWN}, true},
        {{}, "The first or last word on the line", {ID_HOVER_HOME, ID_HOVER_END}, true},
        {"Page Down, Page Up",
         "The next or previous page of the text",
         {ID_PAGE_NEXT, ID_PAGE_PREVIOUS},
         true},
        {{}, "The first or last page of the text", {ID_PAGE_FIRST, ID_PAGE_LAST}, true},
        {{}, "Go to a page by its number", {ID_PAGE_GO_TO}, true},
        {{},
         "Back or forward through the pages jumped to: by a find, by number, to the first "
         "or last, from Words and Contexts",
         {ID_PAGE_BACK, ID_PAGE_FORWARD},
         true},
        {{}, "Find a word: its first occurrence, hovered on its page", {ID_FIND_WORD}, true},
        {{},
         "The next or previous occurrence of the word found",
         {ID_FIND_NEXT, ID_FIND_PREVIOUS},
         true},
        {{}, "Put the current line's own words back", {ID_RESTORE_LINE}, true},
        {{},
         "Words and Contexts: every word, its count and where it stands",
         {ID_VIEW_WORDS_CONTEXTS},
         false},
        {{}, "Keep the current line in this text's journal", {ID_JOURNAL_KEEP}, true},
        {{},
         "The journal: the lines kept of this text, to remove, move, copy and export",
         {ID_VIEW_JOURNAL},
         false},
        {{}, "Hold the words still, or let them move again", {ID_VIEW_HOLD}, true},
        {{}, "Focus mode on or off: every line but the current one grey", {ID_VIEW_FOCUS}, true},
        {"Ctrl+C, Ctrl+Insert",
         "Copy the current line's words, or all lines when none is current",
         {ID_EDIT_COPY},
         true},
        {"%1, a file dropped on the window",
         "Open another text in place of the shown one",
         {ID_FILE_OPEN_TEXT},
         false},
        {"%1, a file dropped with Ctrl held",
         "Add another text to the shown one's model: its neighbours show in its colour",
         {ID_FILE_ADD_TEXT},
         false},
        {{}, "Save the picture as PNG, SVG or JPEG", {ID_FILE_SAVE_PICTURE}, false},
        {"Ctrl+Plus (or Ctrl+=), Ctrl+Minus",
         "Zoom in or out: 100, 125, 150, 200, 250, 300 %, as far as the screen shows",
         {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT},
         false},
        {{}, "Back to 100 %", {ID_VIEW_ZOOM_RESET}, false},
        {{}, "Full screen on or off", {ID_VIEW_FULL_SCREEN}, false},
        {{},
         "Whole Lines on or off: every word of the page in a window of any size",
         {ID_VIEW_WHOLE_LINES},
         false},
        {"Escape", "Leave full screen; else close the program", {ID_VIEW_ESCAPE}, false},
        {"Right button, %1, Menu",
         "The menu: open texts, recent texts, add texts, Unicode letters, whole files, "
         "context, pages, find, words and contexts, journal, probabilities, save picture, keys, "
         "about",
         {ID_VIEW_MENU},
         true},
        {{},
         "New, Open and Save of the document, which is always empty",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE},
         false},
        {"Ctrl+Z, Ctrl+X, Ctrl+V, F6 and their other keys",
         "Nothing: there is nothing to undo, cut, paste or move to",
         {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE},
         false},
    };
    return rows;
}

QString KeyNames(const CKeyRow& row) {
    QStringList keys;
    // Keys come out command by command, and within a command in its own order: zooming in gives
    // two keys before the one for zooming out. FindCommand's result is used without a null test,
    // so each number in a row must belong to a record.
    for (const unsigned id : row.commands) {
        for (const CCommandKey& key : FindCommand(id)->keys) {
            keys << ShortcutText(key.key);
        }
    }
    // For Open Text, "%1, a file dropped on the window" becomes "Ctrl+T, a file dropped on the
    // window". An empty text yields the joined keys alone, and one without %1, such as "Page Down,
    // Page Up", comes back unchanged. The copy is needed because replace alters the string it is
    // called on, and the row is const.
    return row.keys.isEmpty() ? keys.join(", ") : QString(row.keys).replace("%1", keys.join(", "));
}
