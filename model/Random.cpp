// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Random.h"

// Hands each caller the same generator, constructed on the first call.
CRandom& ProcessRandom() {
    static CRandom random;
    return random;
}
