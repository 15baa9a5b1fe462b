#include "platform/View.h"

#include "platform/QtSurface.h"

std::unique_ptr<CDC> CView::GetDC() {
    return std::make_unique<CDC>(std::make_unique<CQtSurface>(*this));
}
