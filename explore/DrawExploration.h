// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

class CDC;
class CExploration;

// The lines are laid out in a picture of 640 x 480 units, whatever the window's size.
inline constexpr int PICTURE_WIDTH = 640;
inline constexpr int PICTURE_HEIGHT = 480;

// The colour of the words of a model's text, 0 the first: black, then the next seven
// texts' hues, which readers with any common colour-vision deficiency tell apart, and
// one colour shared by every text from the ninth on.
COLORREF TextColour(int text);

// Draws exploration's 22 lines on dc, over what is there: every word in black, or, in
// focus mode with a word hovered, every line grey and the hovered line again in black
// over its grey; the word found, while marked, underlined. A text without words shows a notice in
// the picture's middle. Words that can leave no ink where dc is clipped are passed over.
void DrawExploration(CDC& dc, const CExploration& exploration);

// Where drawing the hovered line's words, but for the hovered word, may leave ink, in
// picture units; empty with nothing hovered. A tick replaces and slides those words
// alone, so what it changes lies in this rectangle before and after it.
CRect ReshuffledInk(const CExploration& exploration);

// The picture's 640 x 480 units and wherever a shown word may leave ink beyond them.
CRect ShownInk(const CExploration& exploration);
