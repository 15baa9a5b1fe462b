// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Random.h"

class CPlacedWord;

// Replaces the left neighbour of word by a predecessor of its entry and the right
// neighbour by a successor, each drawn from random weighted by how often the pairing
// occurred: the predecessor first, and each only where that neighbour exists. Each
// side then slides as one block so that every gap on the line keeps its width; word
// itself never moves. A side whose draw yields nothing stays as it was. A null word,
// or one without an entry, draws nothing.
void Reshuffle(CPlacedWord* word, CRandom& random = ProcessRandom());
