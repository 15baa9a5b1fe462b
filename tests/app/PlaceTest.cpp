// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's place kept for each text opened, from one run to the next, and Recent
// Texts.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "support/AppFixture.h"
#include "support/GeneratedText.h"
#include "support/ModalScript.h"

namespace {

// Runs the program several times over the same files and settings, and checks that a text shows
// again on the page where it was left and that Recent Texts lists what was opened. Run starts the
// program, notes the first page and notice, and then lets the test act. What one run leaves in the
// settings is what the next one finds, so the order of runs within a test matters and set-up
// begins by clearing both groups.
class PlaceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           "Local AppWizard-Generated Applications", "PelmarShuffle");
        settings.remove("Places");
        settings.remove("Recent Text List");
    }

    // 1000 words: three pages.
    static void WritePaged(const std::string& name) {
        std::string text;
        for (int i = 0; i < 1000; ++i) {
            text += NthWord(i % 300) + ' ';
        }
        WriteFile(name, text);
    }

    // Runs the program on text (none: the start on Pelmar.txt), does what then says,
    // and returns the page it showed the text at first and the notice it showed then.
    std::pair<int, QString> Run(std::optional<std::string> text,
                                const std::function<void(CMainFrame&)>& then = {}) {
        std::pair<int, QString> shown;
        CPelmarShuffleApp app(std::move(text), {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             // Noted before the test acts, so the pair tells how the text first
                             // appeared. The page counts from 0: page 3 of 3 is 2.
                             shown = {ViewOf(frame).Exploration().Page(), ViewOf(frame).Notice()};
                             // Calling an empty std::function throws, and the default is an empty
                             // one.
                             if (then) {
                                 then(frame);
                             }
                         }),
                  0);
        return shown;
    }

    static void OpenInFrame(CMainFrame& frame, const std::string& path) {
        // Empty while the text loads, then true or false. A text that could not be shown therefore
        // ends the wait too, and fails the second check.
        std::optional<bool> shown;
        ViewOf(frame).OpenText(path, EWordRule::Bytes, [&shown](bool result) { shown = result; });
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }));
        EXPECT_TRUE(shown.value_or(false)) << path;
    }

    static QString Canonical(const std::string& name) {
        // canonicalFilePath gives an empty string for a file that does not exist, so the file must
        // be written first.
        return QFileInfo(QString::fromStdString(name)).canonicalFilePath();
    }
};

TEST_F(PlaceTest, AGivenTextShowsAgainWhereItWasLeftWithANotice) {
    WritePaged("long.txt");
    const auto lastPage = [](CMainFrame& frame) { Press(frame, Qt::CTRL | Qt::Key_End); };
    // Nothing is remembered yet, so the first page shows without a notice; Ctrl+End then leaves
    // the text on its last page.
    EXPECT_EQ(Run("long.txt", lastPage), std::pair(0, QString()));
    const auto [page, notice] = Run("long.txt", [](CMainFrame& frame) {
        EXPECT_EQ(frame.windowTitle(), "long.txt \u2014 page 3 of 3 \u2014 PelmarShuffle");
        // A step, written when the text is left.
        Press(frame, QKeyCombination(Qt::Key_PageUp));
    });
    EXPECT_EQ(page, 2);
    EXPECT_EQ(notice, "Page 3 of 3, where you left it \u2014 Ctrl+Home for the first");
    // The step back in the run before is remembered as well: page 2 of 3, counted as 1.
    EXPECT_EQ(Run("long.txt").first, 1);
}

TEST_F(PlaceTest, TheStartOnPelmarTxtAlwaysShowsItsFirstPage) {
    WritePaged("Pelmar.txt");
    const auto lastPage = [](CMainFrame& frame) { Press(frame, Qt::CTRL | Qt::Key_End); };
    Run({}, lastPage);
    EXPECT_EQ(Run({}), std::pair(0, QString()));
    // QSettings takes a slash for a group separator, so the path is percent-encoded into a single
    // key. That it is empty shows that no place was stored, not merely that it was passed over.
    const QByteArray key = QFile::encodeName(Canonical("Pelmar.txt")).toPercentEncoding();
    EXPECT_TRUE(SettingsValue("Places/" + QString::fromLatin1(key)).isEmpty());
}

// The place is the file's as it was: another size or time of change forgets it.
TEST_F(PlaceTest, AChangedFileStartsOnItsFirstPage) {
    using std::filesystem::last_write_time;
    // The plus turns each lambda into a plain function pointer, as the list needs one type. The
    // first change adds five bytes; the second keeps the size, so the time alone must be noticed.
    const auto changes = {
        +[] { WriteFile("long.txt", Bytes("long.txt") + "more "); },
        +[] { last_write_time("long.txt", last_write_time("long.txt") - std::chrono::hours(1)); },
    };
    for (const auto change : changes) {
        // Written anew in each round, so the second change does not build on the first.
        WritePaged("long.txt");
        Run("long.txt", [](CMainFrame& frame) { Press(frame, Qt::CTRL | Qt::Key_End); });
        change();
        EXPECT_EQ(Run("long.txt"), std::pair(0, QString()));
    }
}

TEST_F(PlaceTest, RecentTextsListsTheLastTenOpenedNewestFirstAndOpensOne) {
    WriteFile("Pelmar.txt", "the start");
    for (int i = 0; i < 12; ++i) {
        WritePaged("text" + std::to_string(i) + ".txt");
    }
    Run({}, [](CMainFrame& frame) {
        for (int i = 0; i < 12; ++i) {
            OpenInFrame(frame, "text" + std::to_string(i) + ".txt");
        }
        // Opened again, it goes first once.
        OpenInFrame(frame, "text4.txt");
        // Leaves text4.txt on its last page, which the second run expects to see again.
        Press(frame, Qt::CTRL | Qt::Key_End);
    });
    QStringList expected;
    // After twelve openings the ten newest are 11 down to 2. Opening 4 again moves it to the front
    // without a second entry, and 0 and 1 have dropped out.
    for (const int i : {4, 11, 10, 9, 8, 7, 6, 5, 3, 2}) {
        expected << Canonical("text" + std::to_string(i) + ".txt");
    }
    expected[0] = "&1 " + expected[0];
    for (int i = 1; i < 10; ++i) {
        expected[i] = QString("&%1 ").arg(i + 1) + expected[i];
    }
    // The first entry already has 1 as its mnemonic, so the tenth uses its 0.
    expected[9].replace("&10 ", "1&0 ");

    Run({}, [&](CMainFrame& frame) {
        QStringList items;
        ModalScript script({[&items](QWidget& shown) {
            auto* menu = qobject_cast<QMenu*>(&shown);
            QAction* recent = menu != nullptr ? ActionNamed(*menu, "Recent &Texts") : nullptr;
            ASSERT_NE(recent, nullptr);
            ASSERT_NE(recent->menu(), nullptr);
            items = MenuTexts(*recent->menu());
            shown.close();
            // constFirst needs a list that is not empty.
            if (!items.isEmpty()) {
                recent->menu()->actions().constFirst()->trigger();
            }
        }});
        RightClick(frame);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(items, expected);
        // The text may still be loading when the menu has closed, so path and page are read after
        // the wait.
        WaitForLoad(ViewOf(frame));
        EXPECT_EQ(QString::fromStdString(ViewOf(frame).Exploration().Path()),
                  Canonical("text4.txt"));
        EXPECT_EQ(ViewOf(frame).Exploration().Page(), 2) << "where it was left";
    });
}

}  // namespace
