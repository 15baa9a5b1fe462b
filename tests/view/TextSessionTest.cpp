// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "support/ExplorerFixture.h"
#include "support/LongLoad.h"
#include "support/ModalScript.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// What the session's listeners hear, in order: "shown", or the failure's path and
// reason.
class TextSessionTest : public ExplorerTest {
protected:
    // The lambdas hold this and have no context object to disconnect them, so the view must not
    // outlive the fixture. The tests keep it as a local variable, which ends first.
    void Listen(CPelmarShuffleView& view) {
        QObject::connect(&view.Session(), &CTextSession::textShown,
                         [this] { heard.emplace_back("shown", ""); });
        QObject::connect(&view.Session(), &CTextSession::loadFailed,
                         [this](const std::string& path, const std::string& reason) {
                             heard.emplace_back(path, reason);
                         });
    }

    // Grows over the whole test and is not cleared between loads, so later expectations include
    // the earlier entries.
    std::vector<std::pair<std::string, std::string>> heard;
};

TEST_F(TextSessionTest, ListenersHearOfEachTextShownAndEachFailureButNotOfACancel) {
    WriteFile("other.txt", "another text of words");
    WriteEndlessText("endless.txt");
    TestView view;
    Open(view, "the shown text");
    // Connected after the first text is open, so that text leaves no entry and the first one heard
    // belongs to other.txt.
    Listen(view);
    ASSERT_TRUE(OpenAndWait(view, "other.txt", EWordRule::Bytes));
    EXPECT_THAT(heard, ElementsAre(Pair("shown", "")));

    // The window's message box is a listener too.
    ModalScript script(
        {ExpectMessage("Cannot load the text \"missing.txt\": No such file or directory.")});
    EXPECT_FALSE(OpenAndWait(view, "missing.txt", EWordRule::Bytes));
    EXPECT_TRUE(script.Done());
    EXPECT_THAT(heard,
                ElementsAre(Pair("shown", ""), Pair("missing.txt", "No such file or directory")));

    // Returns while the load is still running; the progress dialog then has to be waited for
    // before its button can be clicked.
    view.OpenText("endless.txt", EWordRule::Bytes);
    QProgressDialog* progress = WaitForProgress();
    ASSERT_NE(progress, nullptr);
    progress->findChild<QPushButton*>()->click();
    WaitForLoad(view);
    EXPECT_EQ(heard.size(), 2u) << "a cancelled load tells nobody";
    // Neither the failed load nor the cancelled one replaces the text that was shown before them.
    EXPECT_EQ(view.Exploration().Path(), "other.txt");
}

// The options of the next text: what a caller set stands, the settings fill the rest,
// and the rule follows the text shown.
TEST_F(TextSessionTest, TheNextTextIsReadAsTheShownOneWas) {
    TestView view;
    // Set before any text is open, and still in force for the second text at the end of the test.
    view.SetContextWords(2);
    Open(view, "words and words and more words");
    EXPECT_EQ(view.Session().Next().context, 2);
    EXPECT_EQ(view.Session().Next().rule, EWordRule::Bytes);
    EXPECT_EQ(view.Session().Next().encoding, "");
    // The bytes above 0x7F form a word under the Unicode rule, which this load names explicitly.
    WriteFile("other.txt", "\xD0\xBC\xD0\xB8\xD1\x80 words");
    ASSERT_TRUE(OpenAndWait(view, "other.txt", EWordRule::Unicode));
    // The rule was given to a single load, yet it becomes the one for the next text, while the
    // context of 2 stays as the caller set it.
    EXPECT_EQ(view.Session().Next().rule, EWordRule::Unicode);
    EXPECT_EQ(view.Exploration().Corpus().Options().context, 2);
}

}  // namespace
