// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

// Runs a handler of a window at the boundary where the framework's window procedure
// caught what a handler raised: an exception out of it (out of memory, a read error)
// is dropped here, leaving the window as it was, and never reaches Qt's event loop.
template <class Handler>
void Guarded(Handler handler) noexcept {
    try {
        handler();
    } catch (const std::exception&) {
        // Dropped, as said above.
    }
}
