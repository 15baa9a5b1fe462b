// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/View.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QUrl>

#include "platform/FrameWnd.h"
#include "platform/Guarded.h"
#include "platform/PaintDC.h"
#include "platform/QtSurface.h"

// Turns Qt's events for a widget into handlers that a derived view overrides, converting
// coordinates, key codes and timer ids on the way. Handlers run inside Guarded, and the base
// class's handling follows for mouse and key events. Timers live in a map from the caller's id to
// a QBasicTimer, which SetTimer and KillTimer change and timerEvent searches. Create and
// DestroyWindow bracket the view's life through OnCreate and OnDestroy, the latter at most once. A
// requested close and dropped files are queued, so they are handled after the current event.
unsigned VirtualKeyOf(int key) {
    switch (key) {
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Both sets number the function keys in a row: Key_F5 is 4 past Key_F1 and gives 0x70 + 4
        // = 0x74.
        return VK_F1 + static_cast<unsigned>(key - Qt::Key_F1);
    }
    // Letters and digits share their codes with ASCII upper case.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<unsigned>(key);
    }
    return 0;
}

CView::CView(QWidget* parent) : QWidget(parent) {
    // Hover is followed without a button held, and the keys come here.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CFrameWnd* CView::GetParentFrame() const {
    // window() is the topmost widget around this one, or the view itself without a parent; the
    // cast gives null when that is no CFrameWnd.
    return dynamic_cast<CFrameWnd*>(window());
}

std::unique_ptr<CDC> CView::GetDC() {
    return std::make_unique<CDC>(std::make_unique<CQtSurface>(*this));
}

void CView::PostClose() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool CView::Create() {
    // Stays -1 when OnCreate raises, because the exception skips the assignment; both kinds of
    // failure then take one path.
    int result = -1;
    Guarded([&] { result = OnCreate(); });
    if (result == -1) {
        DestroyWindow();
        return false;
    }
    return true;
}

void CView::DestroyWindow() {
    // The flag is set before OnDestroy runs, so a call made from inside it does nothing.
    if (!std::exchange(m_bDestroyed, true)) {
        Guarded([&] { OnDestroy(); });
    }
}

void CView::SetTimer(unsigned id, std::chrono::milliseconds period) {
    m_timers[id].start(static_cast<int>(period.count()), Qt::PreciseTimer, this);
}

void CView::KillTimer(unsigned id) {
    // Destroying the QBasicTimer stops it.
    m_timers.erase(id);
}

void CView::SendCommand(unsigned id) {
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr) {
        frame->SendCommand(id);
    } else {
        Guarded([&] { OnCmdMsg(id); });
    }
}

void CView::RedrawWindow(const CRect* rect) {
    if (rect == nullptr) {
        repaint();
    } else {
        // The rect's right and bottom lie one past the last pixel, while both of QRect's points
        // are inside it: 0 to 10 becomes 0 to 9, still 10 pixels.
        repaint(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    }
}

CRect CView::GetClientRect() const {
    return {0, 0, width(), height()};
}

void CView::mouseMoveEvent(QMouseEvent* event) {
    // With a button held, Qt goes on delivering moves from outside the window; the
    // window system's moves, which the handler answers, come from inside only.
    const QPoint point = event->position().toPoint();
    if (rect().contains(point)) {
        Guarded([&] { OnMouseMove({point.x(), point.y()}); });
    }
    QWidget::mouseMoveEvent(event);
}

void CView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint point = event->position().toPoint();
        Guarded([&] { OnLButtonDown({point.x(), point.y()}); });
    }
    QWidget::mousePressEvent(event);
}

void CView::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            Guarded([&] { OnTimer(id); });
            // The handler may have erased this entry through KillTimer, so the loop must not go on
            // from it.
            return;
        }
    }
    QWidget::timerEvent(event);
}

void CView::keyPressEvent(QKeyEvent* event) {
    Guarded([&] { OnKeyDown(VirtualKeyOf(event->key())); });
    QWidget::keyPressEvent(event);
}

void CView::contextMenuEvent(QContextMenuEvent* event) {
    const CPoint point = event->reason() == QContextMenuEvent::Keyboard
                             ? CPoint{-1, -1}
                             : CPoint{event->globalPos().x(), event->globalPos().y()};
    Guarded([&] { OnContextMenu(point); });
}

namespace {
// The local files that a drag from a file manager carries, as file names.
std::vector<std::string> DraggedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}
}  // namespace

void CView::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(!DraggedFiles(*event->mimeData()).empty());
}

void CView::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // The event and its data do not outlive this call, so the names and the modifier are copied
    // now for the queued one.
    QMetaObject::invokeMethod(
        this,
        [this, paths = DraggedFiles(*event->mimeData()),
         add = event->modifiers().testFlag(Qt::ControlModifier)] {
            Guarded([&] { OnDropFiles(paths, add); });
        },
        Qt::QueuedConnection);
}

void CView::paintEvent(QPaintEvent* event) {
    const QRect part = event->rect();
    // Back from QRect's inclusive edges to exclusive ones: a right() of 9 becomes 10.
    CPaintDC dc(*this, {part.left(), part.top(), part.right() + 1, part.bottom() + 1});
    Guarded([&] {
        OnEraseBkgnd(&dc);
        OnDraw(&dc);
    });
}
