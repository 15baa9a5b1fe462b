#include "model/Random.h"

CRandom& ProcessRandom() {
    static CRandom random;
    return random;
}
