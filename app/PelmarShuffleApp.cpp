// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PelmarShuffleApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/PelmarShuffleDoc.h"
#include "app/Resources.h"
#include "platform/DocTemplate.h"
#include "view/PelmarShuffleView.h"

// Keeps the start-up choices until InitInstance builds the document template, whose view maker
// applies them to the view. A given text is shared with that view by pointer, and its failure
// field is what OnCreateFailed and TextFailure read afterwards. An empty failure means that no
// given text failed, so the framework's own handling applies.
CPelmarShuffleApp::CPelmarShuffleApp(std::optional<std::string> textFile, QString documentFile,
                                     bool unicodeLetters, bool tellTextFailure,
                                     std::string encoding, int context, bool wholeFile)
    : CWinApp("PelmarShuffle"),
      m_strDocumentFile(std::move(documentFile)),
      m_bUnicodeLetters(unicodeLetters),
      m_bTellTextFailure(tellTextFailure),
      m_strEncoding(std::move(encoding)),
      m_nContext(context),
      m_bWholeFile(wholeFile) {
    if (textFile) {
        m_givenText = CGivenText{std::move(*textFile), {}};
    }
}

bool CPelmarShuffleApp::OnCmdMsg(unsigned id) {
    switch (id) {
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        default:
            // False tells the caller that the command was not handled here.
            return false;
    }
}

std::string CPelmarShuffleApp::TextFailure() const {
    return m_givenText ? m_givenText->failure : std::string();
}

bool CPelmarShuffleApp::InitInstance() {
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    // Points into the member, so m_givenText must not be reset or replaced while the view maker
    // can still use it. Null means no text was given.
    CGivenText* given = m_givenText ? &*m_givenText : nullptr;
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        MainFrameResources(), [] { return std::make_unique<CPelmarShuffleDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [given, unicode = m_bUnicodeLetters, encoding = m_strEncoding, context = m_nContext,
         whole = m_bWholeFile](QWidget* parent) {
            auto* view = new CPelmarShuffleView(parent, given);
            // Only ever turned on here: false leaves the view's own word rule alone, and the same
            // goes for the whole file below.
            if (unicode) {
                view->SetWordRule(EWordRule::Unicode);
            }
            view->SetEncoding(encoding);
            view->SetContextWords(context);
            if (whole) {
                view->SetWholeFile(true);
            }
            return view;
        }));
    // The window is shown only after this succeeds; a failure ends start-up with false.
    if (!ProcessShellCommand(m_strDocumentFile)) {
        return false;
    }
    MainFrame()->show();
    // repaint() draws at once, without waiting for the event loop.
    MainFrame()->repaint();
    return true;
}

void CPelmarShuffleApp::OnCreateFailed() {
    // A failed text is told in a message box only if asked for; otherwise nothing is shown here
    // and TextFailure() still holds the reason.
    if (TextFailure().empty()) {
        CWinApp::OnCreateFailed();
    } else if (m_bTellTextFailure) {
        TellTextFailure(nullptr, m_givenText->path, m_givenText->failure);
    }
}

void CPelmarShuffleApp::OnAppAbout() {
    CAboutDlg(MainWidget()).exec();
}
