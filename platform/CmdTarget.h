// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Command numbers of the framework's standard commands.
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// Something that commands are routed through. A command nobody handles does nothing.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // True when this target handled the command.
    virtual bool OnCmdMsg(unsigned /*id*/) { return false; }
};
