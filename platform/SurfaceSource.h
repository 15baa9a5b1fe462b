// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/DC.h"

// Something that lends a drawing surface: where words are measured. A window is one;
// tests lend surfaces with exact figures.
class CSurfaceSource {
public:
    virtual ~CSurfaceSource() = default;

    // The surface is released when the returned object is destroyed.
    virtual std::unique_ptr<CDC> GetDC() = 0;
};
