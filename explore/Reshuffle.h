// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "model/Random.h"
#include "model/SequenceContexts.h"
#include "model/WordTable.h"

class CPlacedWord;

// What the words shown are entries of: their table, and the contexts of 2 words, then
// of 3, that the neighbours are drawn from (none: a word's own links).
struct CReshuffleModel {
    const CWordTable& words;
    std::span<const CSequenceContexts> contexts;
};

// Replaces the left neighbour of word by a predecessor of its entry and the right
// neighbour by a successor, each drawn from random weighted by how often the pairing
// occurred: the predecessor first, and each only where that neighbour exists. The
// words beyond each replaced neighbour on screen, away from word, then slide as one
// block so that every gap on the line keeps its width; word itself never moves, and
// the line keeps its order on screen. A side whose draw yields nothing stays as it
// was. A null word, or one without an entry, draws nothing.
//
// With a model, a drawn neighbour is shown in the colour of its pairing's text
// (CPlacedWord::m_nText), and with contexts the draw weighs the sequence word begins
// (for the left) or ends (for the right) with the words shown beside it, as long as
// the longest context allows and the line holds; where that sequence never had such a
// neighbour, the next shorter one is tried, down to the word alone. Each side still
// takes one draw.
void Reshuffle(CPlacedWord* word, CRandom& random = ProcessRandom(),
               const CReshuffleModel* model = nullptr);
