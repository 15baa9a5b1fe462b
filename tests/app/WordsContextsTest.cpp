// SPDX-License-Identifier: GPL-3.0-or-later
// The Words and Contexts window beside a running explorer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <optional>
#include <span>
#include <string>

#include "app/DispersionPane.h"
#include "app/WordsContextsWnd.h"
#include "explore/Contexts.h"
#include "platform/QtFont.h"
#include "support/AppFixture.h"
#include "support/GeneratedText.h"

namespace {

// The pointer moved onto the middle of word, at 100 %.
void Hover(QWidget& view, const CPlacedWord& word) {
    // The word's rectangle is taken as view coordinates without any scaling, which is why the zoom
    // has to be 100 %. Dividing by 2.0 keeps half pixels, so an odd width still gives the true
    // middle.
    const CRect rect = word.GetRect();
    const QPointF middle((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    QMouseEvent move(QEvent::MouseMove, middle, view.mapToGlobal(middle), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent hands the event over before it returns, so the view has already dealt with the
    // move when the caller goes on, and the event can live on the stack.
    QApplication::sendEvent(&view, &move);
}

// The fixture for a running explorer with one small text of known positions. The text is written
// before a test builds its app, and a test that needs other words writes Pelmar.txt again first.
class WordsContextsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // "mark" at 17, 617 and 1217; it stands before "next" at 617 only.
        std::string text;
        // The 300 filler words come round five times in 1500. The places 17, 617 and 1217 all
        // leave 17 when divided by 300, so "mark" has the same filler before it each time; after
        // it comes filler 18 at 18 and 1218, and "next" at 618.
        for (int i = 0; i < 1500; ++i) {
            text += i % 600 == 17 ? "mark " : i == 618 ? "next " : NthWord(i % 300) + ' ';
        }
        WriteFile("Pelmar.txt", text);
    }

    // Opens the window by its shortcut, as a user would, and so covers the key as well. The checks
    // are EXPECT because ASSERT needs a function that returns void.
    static CWordsContextsWnd& Open(CMainFrame& frame) {
        Press(frame, Qt::CTRL | Qt::Key_K);
        CWordsContextsWnd* window = frame.WordsContexts();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    // The index of a word among the entries of the text shown when this is called. It is cast to
    // the type that Selected() is compared with and SelectEntry takes; another text has its own
    // entries, so look the word up afresh after opening one.
    static std::uint32_t EntryOf(CMainFrame& frame, const std::string& word) {
        return static_cast<std::uint32_t>(ViewOf(frame).Words().PositionOf(word));
    }
};

TEST_F(WordsContextsTest, TheTableListsEveryWordCountDescendingAndFiltersAsTyped) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         CWordTableModel& table = window.Table();
                         EXPECT_EQ(table.rowCount(),
                                   static_cast<int>(ViewOf(frame).Words().Entries().size()));
                         // Column 1 holds the count. Most fillers keep all their five places, as
                         // only 17 and 18 lose some to "mark" and "next", so 5 is the highest
                         // count and must stand in the first row.
                         EXPECT_EQ(table.data(table.index(0, 1), Qt::DisplayRole).toString(), "5");
                         // A part of a word is enough for the filter, and of this text's words
                         // only "mark" holds "mar".
                         window.FilterEdit().setText("mar");
                         ASSERT_EQ(table.rowCount(), 1);
                         EXPECT_EQ(table.data(table.index(0, 0), Qt::DisplayRole).toString(),
                                   "mark");
                         EXPECT_EQ(table.data(table.index(0, 1), Qt::DisplayRole).toString(), "3");
                         // Sorting puts the rows in a new order, and must do so within the
                         // filtered words rather than bring back the whole table.
                         table.sort(0, Qt::AscendingOrder);
                         EXPECT_EQ(table.rowCount(), 1) << "the filter stays";
                     }),
              0);
}

TEST_F(WordsContextsTest, TheSelectionFollowsTheHoverAndMarksWhereThePairStood) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(
            app,
            [&](CMainFrame& frame) {
                CWordsContextsWnd& window = Open(frame);
                CPelmarShuffleView& view = ViewOf(frame);
                EXPECT_TRUE(window.FollowBox().isChecked());
                // Nothing is waited for between this call and the check below: an occurrence shown
                // by the program is followed at once, unlike a word under a moving pointer.
                view.ShowOccurrence(617);
                ASSERT_EQ(window.Selected(), EntryOf(frame, "mark"));
                CContextModel& contexts = window.Contexts();
                ASSERT_EQ(contexts.rowCount(), 3);
                EXPECT_EQ(contexts.data(contexts.index(1, 1), Qt::DisplayRole).toString(), "mark");
                EXPECT_EQ(contexts.data(contexts.index(1, 3), Qt::DisplayRole).toString(), "2:9");
                // The right neighbour shown decides which occurrences are marked.
                const std::string right = view.Hovered()->m_pRight->m_pEntry->GetText();
                // The word drawn to the right is read from the view and not assumed, so the check
                // holds whichever neighbour the picture gives "mark". The expected mark is worked
                // out from the text's sequence, apart from the model.
                for (int row = 0; row < 3; ++row) {
                    EXPECT_EQ(contexts.Marked(row),
                              PairStandsAt(view.Exploration().Sequence(), contexts.PositionAt(row),
                                           EntryOf(frame, right)))
                        << row;
                }
                // The label counts neighbours in the text, whatever the picture shows: "next"
                // follows "mark" once, at 617.
                EXPECT_TRUE(window.NeighboursLabel().text().contains("next (1)"));

                // A double click shows the occurrence in the explorer.
                view.ShowPage(0);
                // The explorer was just sent to page 0, away from the third occurrence, so the
                // double click has to turn the page as well as set the hover.
                const QModelIndex third = contexts.index(2, 0);
                emit window.ContextsView().doubleClicked(third);
                EXPECT_EQ(view.Exploration().Page(), 2);
                EXPECT_EQ(view.Exploration().HoveredPosition(), 1217u);

                // With following off, showing the first word of the text must leave the selection
                // on "mark".
                window.FollowBox().setChecked(false);
                view.ShowOccurrence(0);
                EXPECT_EQ(window.Selected(), EntryOf(frame, "mark")) << "not followed";
            }),
        0);
}

// The Dispersion tab: worked out once it is shown, a tick for each place of the word
// selected, and a click on one shows that place in the explorer.
TEST_F(WordsContextsTest, TheDispersionTabPlotsTheSelectedWordAndAClickShowsThatPlace) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         CPelmarShuffleView& view = ViewOf(frame);
                         // Following is turned off so that the selection changes only through
                         // SelectEntry, even when the click further down moves the explorer's
                         // hover.
                         window.FollowBox().setChecked(false);
                         window.SelectEntry(EntryOf(frame, "mark"));
                         CDispersionPane& pane = window.Dispersion();
                         EXPECT_EQ(pane.Plot(), nullptr) << "not worked out while hidden";

                         window.Tabs().setCurrentWidget(&pane);
                         // The plot is made for the canvas's real width, so the canvas has to be
                         // on screen before its columns can be checked.
                         ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane.Canvas()));
                         const CDispersionPlot* plot = pane.Plot();
                         ASSERT_NE(plot, nullptr);
                         EXPECT_EQ(plot->Width(), pane.Canvas().width());
                         const std::vector<int>& columns = plot->Columns(0);
                         // ASSERT rather than EXPECT, since the lines below index into the three
                         // columns.
                         ASSERT_EQ(columns.size(), 3u);
                         const int width = plot->Width();
                         // A column is position times width over the 1500 words, rounded down. On
                         // a canvas 600 wide, 17 gives 6, 617 gives 246 and 1217 gives 486.
                         EXPECT_EQ(columns, (std::vector<int>{17 * width / 1500, 617 * width / 1500,
                                                              1217 * width / 1500}));
                         const CRect ticks = plot->TicksRect(0);
                         const int middle = (ticks.top + ticks.bottom) / 2;
                         const QImage shown = pane.Canvas().grab().toImage();
                         // The grabbed image is in device pixels while the plot counts in logical
                         // ones. At a ratio of 2, column 246 is found at pixel 492; without the
                         // factor the check would look beside the tick on such a screen.
                         const double ratio = shown.devicePixelRatio();
                         EXPECT_EQ(shown.pixelColor(static_cast<int>(columns[1] * ratio),
                                                    static_cast<int>(middle * ratio)),
                                   QColor(Qt::black));

                         // Several positions share a column: at a width of 600, column 486 stands
                         // for 1215 to 1217. Scaling the click back would therefore not be enough,
                         // and the pane has to find the occurrence drawn there.
                         QTest::mouseClick(&pane.Canvas(), Qt::LeftButton, Qt::NoModifier,
                                           QPoint(columns[2], middle));
                         EXPECT_EQ(view.Exploration().Page(), 2);
                         EXPECT_EQ(view.Exploration().HoveredPosition(), 1217u);

                         window.SelectEntry(EntryOf(frame, "next"));
                         // The plot is asked for again, because the pointer and the columns held
                         // above belong to the word selected before. The width is unchanged, so
                         // 618 gives column 247 on a canvas 600 wide.
                         ASSERT_NE(pane.Plot(), nullptr);
                         EXPECT_EQ(pane.Plot()->Columns(0), (std::vector<int>{618 * width / 1500}));
                     }),
              0);
}

TEST_F(WordsContextsTest, ExportWritesTheTableAsCsvAndTheContextsAsText) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         // The export writes the rows the filter leaves, so this brings the CSV
                         // down to its header and one line.
                         window.FilterEdit().setText("mark");
                         window.SelectEntry(EntryOf(frame, "mark"));
                         ASSERT_TRUE(window.ExportTable("words.csv"));
                         ASSERT_TRUE(window.ExportContexts("contexts.txt"));
                         QFile csv("words.csv");
                         ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
                         // Three of 1500 words are 0.2 %. One distinct word stands before "mark"
                         // and two after it, a filler and "next". The file is opened without the
                         // Text flag, so the \r\n line ends are compared as written.
                         EXPECT_EQ(csv.readAll().toStdString(),
                                   "Word,Count,Share (%),Before,After\r\nmark,3,0.2000,1,2\r\n");
                         QFile text("contexts.txt");
                         ASSERT_TRUE(text.open(QIODevice::ReadOnly));
                         const QStringList lines = QString(text.readAll()).split('\n');
                         // Three contexts, each ended by a newline, split into four pieces, the
                         // last one empty. lines[1] is thus the second occurrence, at 617.
                         ASSERT_EQ(lines.size(), 4);
                         EXPECT_TRUE(lines[1].startsWith("page 2, line 9: "))
                             << lines[1].toStdString();
                         EXPECT_TRUE(lines[1].contains("[mark] next"));
                         // A file that can't be created, here for want of its directory, is
                         // reported by the return value.
                         EXPECT_FALSE(window.ExportTable("/nonexistent/words.csv"));
                     }),
              0);
}

// Checks how the neighbours' label shortens a long list, and that the list runs in the direction
// of the word it belongs to.
TEST_F(WordsContextsTest, AFrequentWordListsItsCommonestNeighboursAndHowManyMore) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        // Appended piece by piece: GCC 12 at -O3 takes "a" + std::string for an overlap.
        text += "the ";
        text += NthWord(i + 1);
        text += ' ';
        // The first three fillers are written twice in a row, so they are more frequent in the
        // text than the others. Only the first of the two follows "the", which leaves their count
        // as its neighbour at 1.
        if (i < 3) {
            text += NthWord(i + 1);
            text += ' ';
        }
    }
    // Two words read from right to left, in UTF-8. They stand at the very end, so the last one has
    // a single neighbour before it and none after.
    text += "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D ";
    WriteFile("Pelmar.txt", text);
    CPelmarShuffleApp app({}, {}, true);
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         window.SelectEntry(EntryOf(frame, "the"));
                         const QStringList lines = window.NeighboursLabel().text().split('\n');
                         // One line for the words before and one for those after, in that order.
                         ASSERT_EQ(lines.size(), 2);
                         // Each neighbour isolated with its count; the list in the word's
                         // direction.
                         EXPECT_TRUE(lines[1].startsWith(QString("After the: \u2066\u2068") +
                                                         ToQString(NthWord(1)) + " (1)\u2069, "))
                             << lines[1].toStdString();
                         // "the" is followed by 40 different words, of which 12 are listed,
                         // leaving 28. The closing U+2069 ends the isolate around the whole list,
                         // so the words "and 28 more" belong inside it.
                         EXPECT_TRUE(lines[1].endsWith(" and 28 more\u2069"));
                         EXPECT_EQ(lines[1].count(" ("), 12);
                         // The first "the" opens the text and has nothing before it, so there are
                         // 39 different words before it, and 39 less 12 leaves 27.
                         EXPECT_TRUE(lines[0].endsWith(" and 27 more\u2069")) << "39 before";

                         // U+2067 opens a list that runs from right to left, where "the" had
                         // U+2066. Inside it U+2068 isolates the neighbour with its count, so two
                         // U+2069 close the pair.
                         window.SelectEntry(EntryOf(frame, "\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"));
                         EXPECT_TRUE(window.NeighboursLabel().text().contains(
                             "\u2067\u2068\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D (1)\u2069\u2069"))
                             << "before a word from the right, read from the right";
                     }),
              0);
}

TEST_F(WordsContextsTest, ANewTextStartsInCountOrderAtTheTopAndAHiddenWordLosesItsContexts) {
    WriteFile("other.txt", "one two two three three three");
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   QTableView& table = *window.findChild<QTableView*>();
                   window.SelectEntry(EntryOf(frame, "mark"));
                   ASSERT_EQ(window.Contexts().rowCount(), 3);
                   // No word holds "zz", so the selected row goes. The selection and the contexts
                   // have to go with it, or the window would show contexts for a word no longer
                   // listed.
                   window.FilterEdit().setText("zz");
                   EXPECT_EQ(window.Selected(), std::nullopt) << "the filter hides it";
                   EXPECT_EQ(window.Contexts().rowCount(), 0);
                   window.FilterEdit().clear();

                   // The table is put in another order and scrolled down on purpose, so that the
                   // new text has something to reset.
                   table.sortByColumn(0, Qt::AscendingOrder);
                   table.scrollToBottom();
                   // Empty until the callback has run, which tells "not finished" from a result of
                   // false. The callback writes through a reference, so the wait below must come
                   // before this goes out of scope.
                   std::optional<bool> shown;
                   ViewOf(frame).OpenText("other.txt", EWordRule::Bytes,
                                          [&shown](bool result) { shown = result; });
                   ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }));
                   // Column 1 descending is the count order. "three" stands three times in the new
                   // text, "two" twice and "one" once, so "three" comes first.
                   EXPECT_EQ(table.horizontalHeader()->sortIndicatorSection(), 1);
                   EXPECT_EQ(table.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
                   EXPECT_EQ(
                       window.Table().data(window.Table().index(0, 0), Qt::DisplayRole).toString(),
                       "three");
                   EXPECT_EQ(table.verticalScrollBar()->value(), 0);
               }),
        0);
}

// Walks one window through its kinds of search in turn. The steps build on each other: the word
// selected at the start and the order chosen near the end both show in the last check.
TEST_F(WordsContextsTest, APhraseAWildcardOrARegexListsItsMatchesInTheOrderChosen) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   window.FollowBox().setChecked(false);
                   CPelmarShuffleView& view = ViewOf(frame);
                   const CWordTable& words = view.Words();
                   // The matching functions take a span of texts; the explorer's one sequence is
                   // passed as a span of length 1, without a copy.
                   const std::span texts(&view.Exploration().Sequence(), 1);
                   CContextModel& contexts = window.Contexts();
                   const auto positions = [&] {
                       std::vector<std::size_t> shown;
                       for (int row = 0; row < contexts.rowCount(); ++row) {
                           shown.push_back(contexts.PositionAt(row));
                       }
                       return shown;
                   };
                   // The positions expected for an order, sorted by the core itself and not
                   // through the window. The matches come by value, so sorting them leaves the
                   // caller's list in text order for the next use.
                   const auto core = [&](std::vector<CMatch> matches, EMatchSort sort) {
                       SortMatches(words, texts, matches, sort);
                       std::vector<std::size_t> at;
                       for (const CMatch& match : matches) {
                           at.push_back(match.position);
                       }
                       return at;
                   };
                   window.SelectEntry(EntryOf(frame, "mark"));

                   // Case and the doubled space make no difference: the phrase is found once, at
                   // 617, and its context shows both words as the match.
                   window.SearchEdit().setText("Mark  NEXT");
                   EXPECT_EQ(positions(), (std::vector<std::size_t>{617}));
                   EXPECT_EQ(contexts.data(contexts.index(0, 1), Qt::DisplayRole).toString(),
                             "mark next");
                   EXPECT_TRUE(window.SearchNote().isHidden());
                   emit window.ContextsView().doubleClicked(contexts.index(0, 0));
                   EXPECT_EQ(view.Exploration().HoveredPosition(), 617u);

                   // The pattern is cut from a word of the text, so it surely matches. At least
                   // five matches are asked for below, since an order can't be told from one or
                   // two.
                   const std::string wildcard = NthWord(3).substr(0, 2) + "*";
                   window.SearchEdit().setText(QString::fromStdString(wildcard));
                   const std::vector<CMatch> wild =
                       FindPattern(words, texts, CWordPattern::Wildcard(wildcard));
                   ASSERT_GE(wild.size(), 5u);
                   EXPECT_EQ(positions(), core(wild, EMatchSort::Position));
                   window.SortBox().setCurrentText("R1");
                   EXPECT_EQ(positions(), core(wild, EMatchSort::R1));
                   window.SortBox().setCurrentText("L2");
                   EXPECT_EQ(positions(), core(wild, EMatchSort::L2));
                   // Back to text order, as the regular expression below expects its positions
                   // ascending.
                   window.SortBox().setCurrentText("Text order");

                   // The slashes make it a regular expression. "m.rk" finds "mark" three times and
                   // "nex." finds "next" at 618, which falls between the last two.
                   window.SearchEdit().setText("/m.rk|nex./");
                   EXPECT_EQ(positions(), (std::vector<std::size_t>{17, 617, 618, 1217}));

                   // The open parenthesis is never closed, so the expression can't be read. The
                   // list is emptied rather than left with the earlier matches, and the note says
                   // why.
                   window.SearchEdit().setText("/(mark/");
                   EXPECT_EQ(contexts.rowCount(), 0);
                   EXPECT_FALSE(window.SearchNote().isHidden());
                   EXPECT_TRUE(window.SearchNote().text().startsWith("Not a regular expression: "))
                       << window.SearchNote().text().toStdString();

                   // The list is empty here too, but the search itself was valid, so the note
                   // differs.
                   window.SearchEdit().setText("nowhere");
                   EXPECT_EQ(contexts.rowCount(), 0);
                   EXPECT_EQ(window.SearchNote().text(), "No match.");

                   // Cleared: the selected word's contexts, in the order chosen.
                   window.SortBox().setCurrentText("R1");
                   // The order was chosen while the search had no matches, and must still hold for
                   // the contexts that come back.
                   window.SearchEdit().clear();
                   EXPECT_TRUE(window.SearchNote().isHidden());
                   // Each match is given as text 0, a position of "mark" and a length of one word.
                   // By R1, the first word to the right, 17 and 1217 are equal, as the same filler
                   // follows both.
                   EXPECT_EQ(positions(),
                             core({{0, 17, 1}, {0, 617, 1}, {0, 1217, 1}}, EMatchSort::R1));
               }),
        0);
}

TEST_F(WordsContextsTest, EscapeClearsTheFilterAndThenClosesTheWindow) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         window.FilterEdit().setText("mar");
                         // Escape acts on the text first: while the filter holds something it is
                         // only emptied, and the window closes at the next press, when nothing is
                         // left to clear.
                         QTest::keyClick(&window.FilterEdit(), Qt::Key_Escape);
                         EXPECT_EQ(window.FilterEdit().text(), "");
                         EXPECT_TRUE(window.isVisible());
                         QTest::keyClick(&window.FilterEdit(), Qt::Key_Escape);
                         EXPECT_FALSE(window.isVisible());
                     }),
              0);
}

// A word the pointer hovers is followed once the pointer rests on it there: not the
// words it crosses on its way out to this window.
TEST_F(WordsContextsTest, AWordIsFollowedOnceThePointerRestsOnItInThePicture) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         CPelmarShuffleView& view = ViewOf(frame);
                         // Set by hand, because a mouse event sent by the program doesn't set the
                         // flag that tells whether the pointer is over a widget.
                         view.setAttribute(Qt::WA_UnderMouse, true);
                         const CPlacedWord& first = *view.Lines()[0][0];
                         const CPlacedWord& second = *view.Lines()[0][1];
                         Hover(view, first);
                         EXPECT_EQ(window.Selected(), std::nullopt) << "not yet";
                         // The wait runs the event loop, without which the delay could never end.
                         EXPECT_TRUE(QTest::qWaitFor(
                             [&] { return window.Selected() == first.m_pEntry->Position(); }));

                         Hover(view, second);
                         view.setAttribute(Qt::WA_UnderMouse, false);  // gone on to this window
                         // Twice the delay, so a follow still pending for the second word would
                         // have happened by now. The selection staying on the first shows that the
                         // pointer's leaving counts.
                         QTest::qWait(2 * CWordsContextsWnd::FOLLOW_AFTER_MS);
                         EXPECT_EQ(window.Selected(), first.m_pEntry->Position());
                     }),
              0);
}

TEST_F(WordsContextsTest, ItsSizeAndSplitterAreRememberedForTheNextRun) {
    // Kept outside the first run so that the second can be compared with it.
    QList<int> sizes;
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         window.resize(700, 520);
                         auto* splitter = window.findChild<QSplitter*>();
                         ASSERT_NE(splitter, nullptr);
                         splitter->setSizes({150, 300});
                         // QSplitter shares out the space it has in the proportion asked for, so
                         // the sizes it settled on are read back; they need not be 150 and 300.
                         sizes = splitter->sizes();
                         // Hiding the window is what stores its size: the settings are read
                         // straight after, with the app still running.
                         window.hide();
                         EXPECT_EQ(SettingsValue("Settings/WordsContextsWidth"), "700");
                         EXPECT_EQ(SettingsValue("Settings/WordsContextsHeight"), "520");
                     }),
              0);
    // Also fails when the first run stopped early, since value() gives 0 for both on an empty
    // list.
    ASSERT_LT(sizes.value(0), sizes.value(1)) << "the table made the smaller part";

    CPelmarShuffleApp again({}, {});
    EXPECT_EQ(RunApp(again,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         EXPECT_EQ(window.size(), QSize(700, 520));
                         // The splitter's sizes can only be equal once the window has its old
                         // size, as they share out its space.
                         EXPECT_EQ(window.findChild<QSplitter*>()->sizes(), sizes);
                     }),
              0);
}

}  // namespace
