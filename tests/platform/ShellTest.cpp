// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/Document.h"
#include "platform/FrameWnd.h"
#include "platform/MemDC.h"
#include "platform/View.h"

namespace {

// Checks two matters of lifetime in the window classes: a picture begun on a memory surface ends
// with the object that stands for it, even during an exception, and a document stops reaching a
// view once the frame holding it is destroyed. The plain view and document supply just the
// overrides needed to create objects, and draw and store nothing.
class PlainView : public CView {
public:
    using CView::CView;

protected:
    bool OnEraseBkgnd(CPaintDC* /*pDC*/) override { return true; }
    void OnDraw(CPaintDC* /*pDC*/) override {}
};

class PlainDocument : public CDocument {
public:
    void Serialize(CArchive& /*ar*/) override {}
};

TEST(ShellTest, APictureEndsEvenWhenItsPaintThrows) {
    QWidget window;
    window.resize(40, 30);
    CMemDC dc(window);
    EXPECT_THROW(
        {
            const CMemDC::CPicture picture = dc.BeginPicture();
            dc.FillSolidRect({0, 0, 40, 30}, RGB(255, 255, 255));
            throw std::runtime_error("the paint failed");
        },
        std::runtime_error);
    // Unwinding destroyed the picture object before the exception was caught, and that alone must
    // have ended the painting.
    EXPECT_FALSE(dc.Picture().paintingActive());
    {
        const CMemDC::CPicture picture = dc.BeginPicture();
        dc.FillSolidRect({0, 0, 40, 30}, RGB(0, 0, 0));
    }
    EXPECT_FALSE(dc.Picture().paintingActive());
    // Opaque black comes from the second picture, so the failed first one, filled white, did not
    // stop another from being begun and drawn.
    EXPECT_EQ(dc.Picture().pixel(5, 5), 0xFF000000);
}

TEST(ShellTest, TheDocumentForgetsTheViewOfADeletedFrame) {
    PlainDocument document;
    auto frame = std::make_unique<CFrameWnd>();
    // The view gets the parent handed to the callback, so Qt deletes it along with the frame.
    ASSERT_TRUE(frame->LoadFrame({}, document, [](QWidget* parent) {
        auto* view = new PlainView;
        view->setParent(parent);
        return view;
    }));
    document.UpdateAllViews();
    frame.reset();
    document.UpdateAllViews();  // the view is gone; AddressSanitizer would see its use
}

}  // namespace
