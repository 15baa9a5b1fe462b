// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/DC.h"

// A window as the program's plain code sees one: it lends a drawing surface of its
// client area, and it can be asked to close.
class CWnd {
public:
    virtual ~CWnd() = default;

    // The surface is released when the returned object is destroyed.
    virtual std::unique_ptr<CDC> GetDC() = 0;
    // Queues a close: the window closes once the caller has returned to the event loop.
    virtual void PostClose() = 0;
};

namespace platform_detail {
inline CWnd* mainWnd = nullptr;
}  // namespace platform_detail

// The application's main window, null until the application shell has one.
inline CWnd* AfxGetMainWnd() {
    return platform_detail::mainWnd;
}
inline void AfxSetMainWnd(CWnd* wnd) {
    platform_detail::mainWnd = wnd;
}
