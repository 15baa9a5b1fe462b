// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SurfaceSource.h"

// A window as the program's plain code sees one: it lends a drawing surface of its
// client area, and it can be asked to close.
class CWnd : public CSurfaceSource {
public:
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
