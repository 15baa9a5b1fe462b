// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CPelmarShuffleView;
class QWidget;

// A text file named in advance, to be loaded in place of locating "Pelmar.txt".
struct CGivenText {
    std::string path;
    std::string failure;  // why it could not be loaded, once that has happened
};

// Loads view's text: the given file when there is one, else "Pelmar.txt" in the
// current directory, else the file the user picks in an open-file dialog, offered
// once. False when none loads, or when the user cancels a load; a read error raises,
// except from a given file, whose failure of any kind is told in given->failure.
bool LocateText(CPelmarShuffleView& view, CGivenText* given);

// Tells in a message box over parent (or none) that the text at path could not be
// loaded, and why.
void TellTextFailure(QWidget* parent, const std::string& path, const std::string& why);
