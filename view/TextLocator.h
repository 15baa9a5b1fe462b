#pragma once

class CPelmarShuffleView;

// Loads view's text: "Pelmar.txt" in the current directory, else the file the user
// picks in an open-file dialog, offered once. False when neither loads; a read error
// raises.
bool LocateText(CPelmarShuffleView& view);
