// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "platform/WinApp.h"
#include "view/TextLocator.h"

// The program: it starts with the text located and loaded into the view of its one
// window, and offers the About box and the framework's New and Open.
class CPelmarShuffleApp : public CWinApp {
public:
    // textFile, when given, is loaded as the text in place of locating "Pelmar.txt";
    // documentFile, when given, is opened as the document once the window stands;
    // unicodeLetters turns Unicode letters on, whatever the settings say; tellTextFailure
    // tells a textFile that cannot be loaded in a message box too, for a text handed
    // over by a file manager, whose user sees no standard error; encoding, one of the
    // known ones, is the one Unicode letters read the text in, whatever the settings say;
    // context (1 to 3, 0: the remembered one) the words of context neighbours come from;
    // wholeFile reads the texts whole, Project Gutenberg's wrapping too, whatever the
    // settings say.
    CPelmarShuffleApp(std::optional<std::string> textFile, QString documentFile,
                      bool unicodeLetters = false, bool tellTextFailure = false,
                      std::string encoding = {}, int context = 0, bool wholeFile = false);

    bool OnCmdMsg(unsigned id) override;

    // Why the given text could not be loaded, once start-up failed for it.
    std::string TextFailure() const;

protected:
    bool InitInstance() override;
    // A given text that cannot be loaded is told on standard error, with no message
    // unless tellTextFailure asked for one.
    void OnCreateFailed() override;

private:
    void OnAppAbout();

    std::optional<CGivenText> m_givenText;
    QString m_strDocumentFile;
    bool m_bUnicodeLetters;
    bool m_bTellTextFailure;
    std::string m_strEncoding;
    int m_nContext;
    bool m_bWholeFile;
};
