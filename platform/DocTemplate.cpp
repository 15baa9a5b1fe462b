// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DocTemplate.h"

#include "platform/Document.h"
#include "platform/FrameWnd.h"

// Keeps the resources and the three factories, and makes a frame by running the frame factory,
// then handing LoadFrame the resources, the document and the view factory.
CSingleDocTemplate::CSingleDocTemplate(CFrameResources resources,
                                       std::function<std::unique_ptr<CDocument>()> makeDocument,
                                       std::function<std::unique_ptr<CFrameWnd>()> makeFrame,
                                       std::function<CView*(QWidget* parent)> makeView)
    : m_resources(std::move(resources)),
      m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)),
      m_makeView(std::move(makeView)) {}

std::unique_ptr<CFrameWnd> CSingleDocTemplate::CreateNewFrame(CDocument& document) const {
    std::unique_ptr<CFrameWnd> frame = m_makeFrame();
    if (!frame->LoadFrame(m_resources, document, m_makeView)) {
        // The unique_ptr destroys the frame that failed to load on the way out.
        return nullptr;
    }
    return frame;
}
