// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/CmdTarget.h"
#include "platform/Geometry.h"
#include "platform/Wnd.h"

class CFrameWnd;
class CPaintDC;

// Virtual-key codes of the keys the program answers.
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_F1 = 0x70;

// The virtual-key code of a Qt key, for the keys that have one here; 0 for the rest.
unsigned VirtualKeyOf(int key);

// The base of a view window: a widget that lends its surface for measuring and turns
// Qt's events into the handlers below. Each handler runs, then Qt's default handling;
// an exception out of a handler is dropped there and never reaches Qt's event loop.
class CView : public QWidget, public CWnd, public CCmdTarget {
public:
    explicit CView(QWidget* parent = nullptr);

    // The frame around this view, or null.
    CFrameWnd* GetParentFrame() const;

    std::unique_ptr<CDC> GetDC() override;
    void PostClose() override;

    // Makes the window ready through OnCreate. When that returns -1 or raises, the
    // half-made window is destroyed (OnDestroy) and the result is false.
    bool Create();
    // Runs OnDestroy, once however often it is called.
    void DestroyWindow();

    // Ticks of timer id arrive at OnTimer about every period until KillTimer(id);
    // starting an id that runs restarts it.
    void SetTimer(unsigned id, std::chrono::milliseconds period);
    void KillTimer(unsigned id);
    // Runs command id as the frame routes it (view, document, frame, application), or
    // through this view alone when it has no frame. Every command runs here, whatever
    // invoked it: an exception out of a handler is dropped.
    void SendCommand(unsigned id);
    // Paints the whole window, or only the part of it in rect (window pixels), before
    // returning.
    void RedrawWindow(const CRect* rect = nullptr);
    CRect GetClientRect() const;

protected:
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnMouseMove(CPoint /*point*/) {}
    virtual void OnLButtonDown(CPoint /*point*/) {}
    virtual void OnTimer(unsigned /*id*/) {}
    virtual void OnKeyDown(unsigned /*nChar*/) {}
    // A request for the context menu at point, in screen pixels; (-1, -1) when it came
    // from the keyboard, which leaves the place to the window.
    virtual void OnContextMenu(CPoint /*point*/) {}
    // True when the background counts as erased; a window that says so paints every
    // pixel itself.
    virtual bool OnEraseBkgnd(CPaintDC* pDC) = 0;
    virtual void OnDraw(CPaintDC* pDC) = 0;
    // Local files dropped from a file manager, by name; add when Ctrl was held. Told
    // once the drag has ended, so that it may open a dialog. Only a window that accepts
    // drops (setAcceptDrops) is told.
    virtual void OnDropFiles(const std::vector<std::string>& /*paths*/, bool /*add*/) {}

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::map<unsigned, QBasicTimer> m_timers;
    bool m_bDestroyed = false;
};
