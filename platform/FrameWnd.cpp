// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FrameWnd.h"

#include <QVBoxLayout>
#include <QWindow>

#include "platform/Document.h"
#include "platform/Guarded.h"
#include "platform/QtSurface.h"
#include "platform/Shortcut.h"
#include "platform/View.h"
#include "platform/WinApp.h"

// Builds a top-level window around one view, sends commands along a chain of targets, and holds
// the window to a requested outer size. LoadFrame must run first, as it sets the view and document
// that SendCommand tries. The outer size is kept in m_outerSize and fitted again on each show and
// move, because the frame margins can change once the window is placed.
CFrameWnd::CFrameWnd() : QWidget(nullptr) {}

bool CFrameWnd::LoadFrame(const CFrameResources& resources, CDocument& document,
                          const std::function<CView*(QWidget* parent)>& makeView) {
    // A default QSize is invalid, so the size stays free unless an override of PreCreateWindow
    // sets one.
    CREATESTRUCT cs{windowFlags(), QSize()};
    if (!PreCreateWindow(cs)) {
        return false;
    }
    setWindowFlags(cs.flags);
    m_outerSize = cs.size;
    if (m_outerSize.isValid()) {
        FitOuterSize();
    }
    setWindowTitle(resources.title);
    setWindowIcon(resources.icon);
    for (const CAccelerator& accelerator : resources.accelerators) {
        AddWindowShortcut(*this, accelerator.key,
                          [this, command = accelerator.command] { SendCommand(command); });
    }

    m_pDocument = &document;
    m_pView = makeView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
    document.SetView(m_pView);
    if (!m_pView->Create()) {
        // The document already points at the view, so it is detached before the failure is
        // reported.
        document.SetView(nullptr);
        return false;
    }
    m_pView->setFocus();
    return true;
}

void CFrameWnd::SendCommand(unsigned id) {
    Guarded([&] {
        // A null target is skipped, and the first to return true ends the search.
        for (CCmdTarget* target :
             {static_cast<CCmdTarget*>(m_pView), static_cast<CCmdTarget*>(m_pDocument),
              static_cast<CCmdTarget*>(this), static_cast<CCmdTarget*>(AfxGetApp())}) {
            if (target != nullptr && target->OnCmdMsg(id)) {
                return;
            }
        }
    });
}

std::unique_ptr<CDC> CFrameWnd::GetDC() {
    return std::make_unique<CDC>(std::make_unique<CQtSurface>(*this));
}

void CFrameWnd::PostClose() {
    // Queued, so the close runs from the event loop after the current handler has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CFrameWnd::SetOuterSize(QSize size) {
    m_outerSize = size;
    if (!size.isValid()) {
        // Undoes the equal minimum and maximum that setFixedSize left; FitOuterSize then returns
        // at once.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FitOuterSize();
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.flags = Qt::Window;
    return true;
}

void CFrameWnd::showEvent(QShowEvent* event) {
    FitOuterSize();
    QWidget::showEvent(event);
}

void CFrameWnd::moveEvent(QMoveEvent* event) {
    // The window system may report the frame only once it has placed the window.
    FitOuterSize();
    QWidget::moveEvent(event);
}

void CFrameWnd::FitOuterSize() {
    if (!m_outerSize.isValid()) {
        return;
    }
    // Without a native window the margins count as zero. With margins of 1 left, right and bottom
    // and 30 on top, an outer 800 x 600 gives a client area of 798 x 569.
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    setFixedSize(m_outerSize.shrunkBy(frame));
}
