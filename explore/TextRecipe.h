// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "model/WordSequence.h"

// The texts of an exploration as they were read: enough to build its model again
// without the files, away from the thread that explores it.
struct CTextSet {
    EWordRule rule = EWordRule::Bytes;
    std::string encoding;                  // the first text's, by name; empty: its head told
    std::vector<std::string> paths;        // the first text's, then each added one's
    std::vector<std::string> entryTexts;   // the table's words, in entry order
    std::vector<CWordSequence> sequences;  // each text's words, as entry positions
};

class CExploration;

// What CExploration::Make makes an exploration of.
struct CTextRecipe {
    // Texts read already, built again first; none for a text loaded on its own.
    std::optional<CTextSet> base;
    // A text to read under rule, in encoding when one is named: the text, or one
    // added to base's. Empty with a base: nothing is read.
    std::string path;
    EWordRule rule = EWordRule::Bytes;
    std::string encoding;
    // Contexts of up to this many words (CExploration::Context) are counted too.
    int context = 1;
    // An exploration to go on from in place of base (CExploration::Copy).
    std::unique_ptr<CExploration> copy = nullptr;
};
