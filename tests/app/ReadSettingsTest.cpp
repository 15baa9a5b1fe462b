// SPDX-License-Identifier: GPL-3.0-or-later
// How the text is read (Unicode letters, encoding, context): chosen from the menu and
// remembered, or given for one run on the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "loader/TextEncoding.h"
#include "support/AppFixture.h"
#include "support/Encoded.h"
#include "support/ModalScript.h"
#include "view/TextNotices.h"

namespace {

// Runs the whole application several times within each test and checks what one run leaves for the
// next. A run makes a CPelmarShuffleApp and hands RunApp a function that inspects the frame, with
// Pelmar.txt, written beforehand, as the text first shown. Where a menu is needed, a ModalScript
// made before the app holds the step to take, and RightClick brings up the menu that the step acts
// on. The settings are the state shared between runs, so the order of the runs matters: each one
// starts from what the one before it stored, and arguments given to the constructor are checked
// against that stored state.
class ReadSettingsTest : public AppTest {
protected:
    // The encoding chosen for the file at path, as the settings hold it.
    static QString EncodingOf(const QString& path) {
        // The canonical path makes "Pelmar.txt" and "./Pelmar.txt" one key; Qt returns an empty
        // path for a file that does not exist, so the file must be there. Percent-encoding turns
        // each slash into %2F, since QSettings would take a slash as a group separator:
        // /tmp/Pelmar.txt becomes %2Ftmp%2FPelmar.txt.
        const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
        return SettingsValue("Encodings/" + QString::fromLatin1(canonical.toPercentEncoding()));
    }
    // A step of a modal script: in the menu shown, the check item named item, checked
    // or not as checkedBefore says, is chosen.
    static std::function<void(QWidget&)> Toggle(const QString& item, bool checkedBefore) {
        // Both values are captured by copy, because the step runs long after Toggle has returned.
        return [item, checkedBefore](QWidget& shown) {
            auto* menu = qobject_cast<QMenu*>(&shown);
            ASSERT_NE(menu, nullptr);
            QAction* action = ActionNamed(*menu, item);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isCheckable());
            // Has to come before trigger(), which flips the state of a checkable action.
            EXPECT_EQ(action->isChecked(), checkedBefore);
            // trigger() acts on the item without closing the popup, so the menu is closed
            // separately.
            action->trigger();
            menu->close();
        };
    }
};

TEST_F(ReadSettingsTest, UnicodeLettersFromTheMenuAreRememberedAcrossARestart) {
    // The apostrophe is the typographic one. Read as bytes, it and the Cyrillic letters are no
    // letters, which leaves "don" and "t"; read as Unicode, it joins the two halves and comes out
    // as a plain apostrophe.
    WriteFile("Pelmar.txt", "Привет, мир! Don’t");
    // Starts the test from the default, whatever was stored before. The temporary QSettings is
    // destroyed at the end of the statement, which writes the removal out before the app is made.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
              "PelmarShuffle")
        .remove("Settings/UnicodeLetters");
    const auto toggle = [](bool checkedBefore) {
        return Toggle("&Unicode Letters", checkedBefore);
    };
    {
        ModalScript script({toggle(false)});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             EXPECT_THAT(Texts(frame), ::testing::ElementsAre("don", "t"));
                             RightClick(frame);
                             // Shows that the menu came up and its step was taken; without it, a
                             // menu that never appeared would only show as wrong words further
                             // down.
                             EXPECT_TRUE(script.Done());
                             // The choice makes the text be read again, so the words may be
                             // compared only after the load has ended.
                             WaitForLoad(ViewOf(frame));
                             EXPECT_THAT(Texts(frame),
                                         ::testing::ElementsAre("привет", "мир", "don't"));
                             // Looked up while the app is still running: the choice is stored when
                             // made, not at exit.
                             EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "1");
                         }),
                  0);
    }
    {
        // The first app is gone by now, so the checked item expected here can come only from the
        // stored setting.
        ModalScript script({toggle(true)});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             // Nothing has been chosen in this run yet; the rule was already in
                             // force for the first load.
                             EXPECT_EQ(ViewOf(frame).WordRule(), EWordRule::Unicode);
                             EXPECT_THAT(Texts(frame),
                                         ::testing::ElementsAre("привет", "мир", "don't"));
                             RightClick(frame);
                             EXPECT_TRUE(script.Done());
                             WaitForLoad(ViewOf(frame));
                             EXPECT_THAT(Texts(frame), ::testing::ElementsAre("don", "t"));
                         }),
                  0);
    }
    // Turning the letters off stores "0", which also gives the run below a stored value that
    // differs from its argument.
    EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "0");
    // --unicode turns them on for its run alone.
    CPelmarShuffleApp app({}, {}, true);
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_THAT(Texts(frame),
                                     ::testing::ElementsAre("привет", "мир", "don't"));
                     }),
              0);
    // The run read Unicode letters and still left the stored "0" alone.
    EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "0");
}

TEST_F(ReadSettingsTest, WholeFileFromTheMenuReadsTheTextAgainAndIsRememberedAcrossARestart) {
    // Only the line between the START and END marks belongs to the book; the lines around it and
    // the marks themselves are left out unless the whole file is asked for.
    WriteFile("Pelmar.txt",
              "Produced by volunteers\r\n"
              "*** START OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\n"
              "Emma Woodhouse\r\n"
              "*** END OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\n"
              "Licence\r\n");
    const std::vector<std::string> between = {"emma", "woodhouse"};
    // The words, each once, in the order they first come.
    const std::vector<std::string> whole = {"produced",  "by",      "volunteers", "start", "of",
                                            "the",       "project", "gutenberg",  "ebook", "emma",
                                            "woodhouse", "end",     "licence"};
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
              "PelmarShuffle")
        .remove("Settings/WholeFile");
    // The order counts: with the key removed, the first pass starts between the marks and stores
    // "1", and the second starts from that "1" and stores "0".
    for (const bool wholeBefore : {false, true}) {
        SCOPED_TRACE(wholeBefore ? "whole before" : "between before");
        ModalScript script({Toggle("Whole &File", wholeBefore)});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             EXPECT_EQ(Texts(frame), wholeBefore ? whole : between);
                             // The notice is there only while part of the file is left out, so it
                             // must go and come back along with the words.
                             EXPECT_EQ(ViewOf(frame).Notice(),
                                       wholeBefore ? QString() : QString(BETWEEN_MARKS_NOTICE));
                             RightClick(frame);
                             EXPECT_TRUE(script.Done());
                             WaitForLoad(ViewOf(frame));
                             EXPECT_EQ(Texts(frame), wholeBefore ? between : whole);
                             EXPECT_EQ(ViewOf(frame).WholeFile(), !wholeBefore);
                             EXPECT_EQ(ViewOf(frame).Notice(),
                                       wholeBefore ? QString(BETWEEN_MARKS_NOTICE) : QString());
                             EXPECT_EQ(SettingsValue("Settings/WholeFile"),
                                       wholeBefore ? "0" : "1");
                         }),
                  0);
    }
    // --whole reads everything for its run alone.
    CPelmarShuffleApp app({}, {}, false, false, {}, 0, true);
    EXPECT_EQ(RunApp(app, [&](CMainFrame& frame) { EXPECT_EQ(Texts(frame), whole); }), 0);
    EXPECT_EQ(SettingsValue("Settings/WholeFile"), "0");
}

// An encoding chosen belongs to its file: any other text opens as its head tells, and
// the file opens in it again, by any path and in a later run, until Automatic.
TEST_F(ReadSettingsTest, AnEncodingFromTheMenuReadsTheTextInItAndIsRememberedForItsFile) {
    WriteFile("Pelmar.txt", Encoded("Привет, мир! Ёлка", "KOI8-R"));
    WriteFile("utf8.txt", "Привет, мир!");
    // OpenText reports through its callback, so the result is kept in an optional: empty means not
    // yet finished, false means finished without success. value_or(false) turns a wait that ran
    // out into a failed expectation instead of an exception.
    const auto open = [](CMainFrame& frame, const std::string& path) {
        std::optional<bool> shown;
        ViewOf(frame).OpenText(path, EWordRule::Unicode, [&shown](bool result) { shown = result; });
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }));
        EXPECT_TRUE(shown.value_or(false)) << path;
    };
    // Removing a group removes every key beneath it, so the letters, the encoding and the
    // whole-file choice all start from their defaults.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
              "PelmarShuffle")
        .remove("Settings");
    // Chooses the item of the Encoding menu named name, mnemonic aside; checkedBefore
    // is the one checked.
    const auto choose = [](const QString& name, const QString& checkedBefore) {
        return [name, checkedBefore](QWidget& shown) {
            auto* menu = qobject_cast<QMenu*>(&shown);
            QAction* encoding = menu != nullptr ? ActionNamed(*menu, "&Encoding") : nullptr;
            QStringList names, checked, mnemonics;
            QAction* chosen = nullptr;
            // Without the submenu an empty list is walked, so its absence is reported by the
            // expectations below and not by a null pointer being followed.
            for (QAction* item : encoding != nullptr && encoding->menu() != nullptr
                                     ? encoding->menu()->actions()
                                     : QList<QAction*>()) {
                // Separators are actions as well, and would spoil the count of names.
                if (item->isSeparator()) {
                    continue;
                }
                const QString text = item->text();
                names << QString(text).remove('&');
                if (item->isChecked()) {
                    checked << names.back();
                }
                // The mnemonic is the character after the ampersand, in lower case because the
                // keys ignore case: "&Encoding" gives "e".
                if (text.contains('&')) {
                    mnemonics << text.mid(text.indexOf('&') + 1, 1).toLower();
                }
                chosen = names.back() == name ? item : chosen;
            }
            // Closing and choosing come before the checks, since a failed ASSERT returns from this
            // function at once and would leave the menu open.
            shown.close();
            if (chosen != nullptr) {
                chosen->trigger();
            }
            ASSERT_EQ(names.size(), KNOWN_ENCODINGS.size() + 1) << "Automatic and each known one";
            EXPECT_EQ(names.front(), "Automatic");
            EXPECT_EQ(checked, QStringList{checkedBefore});
            // removeDuplicates() returns how many entries it took out, so 0 means that all
            // mnemonics differ.
            EXPECT_EQ(mnemonics.removeDuplicates(), 0) << "no key for two items";
            EXPECT_GT(mnemonics.size(), 20) << "the names' characters serve most items";
            EXPECT_NE(chosen, nullptr) << name.toStdString();
        };
    };
    {
        ModalScript script({choose("KOI8-R", "Automatic")});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(
            RunApp(app,
                   [&](CMainFrame& frame) {
                       EXPECT_THAT(Texts(frame), ::testing::IsEmpty()) << "no A to Z";
                       RightClick(frame);
                       EXPECT_TRUE(script.Done());
                       WaitForLoad(ViewOf(frame));
                       // Only the encoding was chosen; Unicode letters came on with it.
                       EXPECT_EQ(ViewOf(frame).WordRule(), EWordRule::Unicode);
                       EXPECT_THAT(Texts(frame), ::testing::ElementsAre("привет", "мир", "ёлка"));
                       EXPECT_TRUE(ViewOf(frame).Notice().isEmpty())
                           << "read as asked: nothing to tell";
                       open(frame, "utf8.txt");
                       EXPECT_EQ(ViewOf(frame).Encoding(), "");
                       EXPECT_THAT(Texts(frame), ::testing::ElementsAre("привет", "мир"));
                       // Another spelling of the same path finds the remembered encoding, after a
                       // text without one was open in between.
                       open(frame, "./Pelmar.txt");
                       EXPECT_EQ(ViewOf(frame).Encoding(), "KOI8-R");
                       EXPECT_THAT(Texts(frame), ::testing::ElementsAre("привет", "мир", "ёлка"));
                   }),
            0);
    }
    EXPECT_EQ(EncodingOf("Pelmar.txt"), "KOI8-R");
    EXPECT_EQ(EncodingOf("utf8.txt"), "");
    EXPECT_EQ(SettingsValue("Settings/Encoding"), "") << "no encoding for every text";
    EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "1");
    {
        ModalScript script({choose("Automatic", "KOI8-R")});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             EXPECT_THAT(Texts(frame),
                                         ::testing::ElementsAre("привет", "мир", "ёлка"));
                             RightClick(frame);
                             EXPECT_TRUE(script.Done());
                             WaitForLoad(ViewOf(frame));
                             // Unicode letters are still on, so words are found, but wrong ones:
                             // "мир" is the bytes CD C9 D2 in KOI8-R, which Windows-1252 reads as
                             // "ÍÉÒ".
                             EXPECT_THAT(Texts(frame), ::testing::Not(::testing::Contains("мир")))
                                 << "told from its bytes: Windows-1252";
                         }),
                  0);
    }
    EXPECT_EQ(EncodingOf("Pelmar.txt"), "");
    // --encoding for its run alone.
    CPelmarShuffleApp app({}, {}, true, false, "KOI8-R");
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_THAT(Texts(frame), ::testing::ElementsAre("привет", "мир", "ёлка"));
                         open(frame, "utf8.txt");
                         EXPECT_THAT(Texts(frame), ::testing::Not(::testing::Contains("мир")))
                             << "every text of the run in it";
                     }),
              0);
    EXPECT_EQ(EncodingOf("Pelmar.txt"), "");
}

TEST_F(ReadSettingsTest, AGivenContextIsCountedWithTheTextAndTheOneChosenIsRemembered) {
    WriteFile("Pelmar.txt", "p a b q a c");
    CPelmarShuffleApp given(std::nullopt, {}, false, false, {}, 3);
    EXPECT_EQ(RunApp(given,
                     [](CMainFrame& frame) {
                         const CPelmarShuffleView& view = ViewOf(frame);
                         EXPECT_EQ(view.Exploration().Context(), 3);
                         EXPECT_EQ(view.Exploration().ContextsCounted(), 3);
                         // Three contexts were counted at the start, so going down to two needs no
                         // new reading, and Loading() is false straight after the command.
                         frame.SendCommand(ID_CONTEXT_TWO);
                         EXPECT_FALSE(view.Loading()) << "counted with the text";
                         EXPECT_EQ(view.Exploration().Context(), 2);
                     }),
              0);
    // The choice made from the menu is stored even though the run began with a given value.
    EXPECT_EQ(SettingsValue("Settings/Context"), "2");

    CPelmarShuffleApp remembered(std::nullopt, {});
    EXPECT_EQ(RunApp(remembered,
                     [](CMainFrame& frame) {
                         const CPelmarShuffleView& view = ViewOf(frame);
                         EXPECT_EQ(view.Exploration().Context(), 2);
                         // Only as many contexts as the remembered choice asks for are counted,
                         // which is why the step up to three below has to wait for a load while
                         // the step down to one does not.
                         EXPECT_EQ(view.Exploration().ContextsCounted(), 2);
                         frame.SendCommand(ID_CONTEXT_THREE);
                         WaitForLoad(view);
                         EXPECT_EQ(view.Exploration().Context(), 3);
                         frame.SendCommand(ID_CONTEXT_ONE);
                         EXPECT_EQ(view.Exploration().Context(), 1);
                     }),
              0);
    EXPECT_EQ(SettingsValue("Settings/Context"), "1");
}
}  // namespace
