// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "platform/Document.h"
#include "platform/FrameResources.h"
#include "platform/FrameWnd.h"

class CView;
class QWidget;

// Joins a document class, a frame class and a view class: a new document is made
// first, then its frame, which makes the view as its one child pane.
class CSingleDocTemplate {
public:
    CSingleDocTemplate(CFrameResources resources,
                       std::function<std::unique_ptr<CDocument>()> makeDocument,
                       std::function<std::unique_ptr<CFrameWnd>()> makeFrame,
                       std::function<CView*(QWidget* parent)> makeView);

    std::unique_ptr<CDocument> CreateNewDocument() const { return m_makeDocument(); }
    // The frame for document with its view created (text loaded and all); null when
    // the frame or the view could not be created.
    std::unique_ptr<CFrameWnd> CreateNewFrame(CDocument& document) const;

private:
    CFrameResources m_resources;
    std::function<std::unique_ptr<CDocument>()> m_makeDocument;
    std::function<std::unique_ptr<CFrameWnd>()> m_makeFrame;
    std::function<CView*(QWidget* parent)> m_makeView;
};
