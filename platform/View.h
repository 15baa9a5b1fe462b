#pragma once

#include <QWidget>
#include <memory>

#include "platform/Wnd.h"

// The base of a view window: a widget that lends its surface for measuring.
class CView : public QWidget, public CWnd {
public:
    explicit CView(QWidget* parent = nullptr) : QWidget(parent) {}

    std::unique_ptr<CDC> GetDC() override;
};
