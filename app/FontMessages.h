// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's font machinery warns each time it loads a font for a script that the font
// cannot shape ("OpenType support missing for ..."), once for every size drawn: a
// Hindi or Thai text would fill standard error with the same lines. From this call
// on, each message of the font machinery passes once a run; every other message goes
// to the handler that was there before, as it did.
void LimitFontMessages();
