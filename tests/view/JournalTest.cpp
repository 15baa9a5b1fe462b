// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <optional>
#include <stdexcept>
#include <string>

#include "explore/DrawExploration.h"
#include "explore/ShownText.h"
#include "support/ExplorerFixture.h"
#include "view/JournalExport.h"
#include "view/JournalFile.h"

namespace {

// Checks the journal of kept lines from the keystroke to the file and its exports. The view tests
// hover a line, hold it, keep it, and compare the kept line with what the view shows and with what
// a fresh read of the file gives. The file tests need no view: they build journals with Line and
// check replacing, reading back and refusing damaged content, and the last one exports a journal
// in four formats. Words name their texts by index into the line's own list of paths, which most
// of the expected values rest on.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties a file that is already there. A failed assertion leaves only this
// helper, not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

CKeptLine Line(std::vector<CKeptWord> words, std::vector<std::string> texts = {"/t/Pelmar.txt"}) {
    return {
        .words = std::move(words), .page = 1, .line = 2, .context = 1, .texts = std::move(texts)};
}

class JournalViewTest : public ExplorerTest {
protected:
    // The kept line equals the hovered line as shown: its words, sizes, colours, texts.
    // What each word's pairing came from is checked where it is known.
    static void ExpectShown(const CKeptLine& kept, const CPelmarShuffleView& view) {
        // Needs a hovered line, since the index is used as it comes. Call it while the line is
        // held, or a reshuffle may change the words after they were kept.
        const auto& shown = view.Lines()[view.HoverLine()];
        // Asserted rather than expected, because the loop indexes both lists by the length of the
        // shown one.
        ASSERT_EQ(kept.words.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(kept.words[i].text, shown[i]->m_pEntry->Text()) << i;
            EXPECT_EQ(kept.words[i].pointSize, shown[i]->m_pEntry->GetPointSize()) << i;
            EXPECT_EQ(kept.words[i].colourText, shown[i]->m_nText) << i;
        }
        EXPECT_EQ(kept.line, view.HoverLine());
        EXPECT_EQ(kept.page, view.Exploration().Page());
        EXPECT_EQ(kept.context, view.Exploration().Context());
        EXPECT_EQ(kept.texts, view.Exploration().Paths());
    }

    // The journal as its file holds it now.
    static CJournal OnDisk(const std::string& text) {
        // Reads through a new object, so the result comes from the disk and not from what the view
        // has in memory.
        return CJournalFile(FileKey(text)).Read().journal;
    }
};

TEST_F(JournalViewTest, ReturnKeepsTheHoveredLineAsShownWritesItAndSaysKept) {
    TestView view;
    Open(view, "keep this line of words and this line again and again");
    // Return without a hovered line must add nothing; the test would otherwise find two lines
    // later on.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(view.Journal().Journal().Lines().empty()) << "nothing hovered";
    MovePointer(view, Middle(*view.Lines()[0][2]));
    ASSERT_EQ(view.HoverLine(), 0);
    // Holding stops the words from changing between the keystroke and the comparison.
    view.SendCommand(ID_VIEW_HOLD);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(view.Journal().Journal().Lines().size(), 1u);
    const CKeptLine& kept = view.Journal().Journal().Lines().back();
    ExpectShown(kept, view);
    EXPECT_EQ(view.Notice(), "Kept");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    const QString spoken = "Kept: " + QString::fromStdString(ShownLineText(view.Lines(), 0));
    EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(spoken))
        << accessible->text(QAccessible::Description).toStdString();
    EXPECT_EQ(OnDisk("Pelmar.txt"), view.Journal().Journal()) << "written at once";
    EXPECT_EQ(OnDisk("Pelmar.txt").Path(), FileKey("Pelmar.txt"));
}

TEST_F(JournalViewTest, WithAnAddedTextAndTwoWordsOfContextEachWordKeepsItsSources) {
    // The sequence yy aa stands before bb in the first text and before cc in two.txt.
    WriteFile("two.txt", "yy aa cc");
    TestView view;
    Open(view, "yy aa bb ff ff ff");
    ASSERT_TRUE(AddAndWait(view, "two.txt"));
    view.SendCommand(ID_CONTEXT_TWO);
    WaitForLoad(view);
    ASSERT_EQ(view.Exploration().Context(), 2);
    MovePointer(view, Middle(*view.Lines()[0][1]));
    const CPlacedWord& right = *view.Lines()[0][2];
    // With two words of context, yy aa leads to bb in text 0 and to cc in text 1. Waiting for cc
    // gives a line whose words come from different texts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return right.m_pEntry->Text() == "cc"; }));
    view.SendCommand(ID_VIEW_HOLD);
    view.SendCommand(ID_JOURNAL_KEEP);
    ASSERT_EQ(view.Journal().Journal().Lines().size(), 1u);
    // Copied, because the second keep adds to the list that a reference would point into.
    const CKeptLine kept = view.Journal().Journal().Lines().back();
    ExpectShown(kept, view);
    EXPECT_EQ(kept.context, 2);
    EXPECT_EQ(kept.words[2].text, "cc");
    EXPECT_EQ(kept.words[2].colourText, 1) << "only two.txt has yy aa cc";
    // Index 1 is two.txt in the line's list of paths.
    EXPECT_EQ(kept.words[2].texts, std::vector<std::uint32_t>{1});
    EXPECT_EQ(kept.words[1].texts, std::vector<std::uint32_t>{0})
        << "the hovered word stands as the page has it";
    EXPECT_EQ(kept.texts.size(), 2u);

    // Backspace puts the page's own words back, in the first text's colour.
    view.SendCommand(ID_RESTORE_LINE);
    view.SendCommand(ID_JOURNAL_KEEP);
    const CKeptLine restored = view.Journal().Journal().Lines().back();
    ExpectShown(restored, view);
    EXPECT_EQ(restored.words[2].text, "bb");
    for (const CKeptWord& word : restored.words) {
        EXPECT_EQ(word.colourText, 0) << word.text;
        EXPECT_EQ(word.texts, std::vector<std::uint32_t>{0}) << word.text;
    }
    // Both lines are in the file, in the order they were kept.
    EXPECT_EQ(OnDisk("Pelmar.txt").Lines(), (std::vector{kept, restored}));
}

// Past eight texts: "aa ee" only the tenth text has, "aa cc" the fifth and the tenth.
TEST_F(JournalViewTest, WithTenTextsAKeptWordNamesEveryTextItsPairingIsIn) {
    WriteFile("more.txt", "more");
    WriteFile("five.txt", "aa cc");
    WriteFile("ten.txt", "aa ee aa cc");
    TestView view;
    Open(view, "yy aa bb ff ff ff");
    for (int text = 1; text < 10; ++text) {
        EXPECT_TRUE(view.CanAddText());
        // The first text is number 0, so number 4 is the fifth and number 9 the tenth. The same
        // more.txt is added for the seven others, and each time counts as a text of its own.
        ASSERT_TRUE(AddAndWait(view, text == 4 ? "five.txt" : text == 9 ? "ten.txt" : "more.txt"));
    }
    EXPECT_TRUE(view.CanAddText());
    MovePointer(view, Middle(*view.Lines()[0][1]));
    const CPlacedWord& right = *view.Lines()[0][2];
    struct Case {
        const char* drawn;
        int colour;
        std::vector<std::uint32_t> texts;
    };
    // The colour is that of the first text with the pairing, while the list names each one that
    // has it: cc follows aa in texts 4 and 9, so its colour is 4 and its list is 4, 9.
    for (const Case& c : {Case{"ee", 9, {9}}, Case{"cc", 4, {4, 9}}}) {
        SCOPED_TRACE(c.drawn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return right.m_pEntry->Text() == c.drawn; }));
        view.SendCommand(ID_VIEW_HOLD);
        view.SendCommand(ID_JOURNAL_KEEP);
        const CKeptLine kept = view.Journal().Journal().Lines().back();
        ExpectShown(kept, view);
        EXPECT_EQ(kept.words[2].colourText, c.colour);
        EXPECT_EQ(kept.words[2].texts, c.texts);
        EXPECT_EQ(kept.texts.size(), 10u);
        // The same command lets go of the line again; still held, it would never draw the word
        // that the next case waits for.
        view.SendCommand(ID_VIEW_HOLD);
    }
    EXPECT_EQ(TextColour(9), TextColour(8)) << "the tenth text's is the one shared colour";
    EXPECT_EQ(OnDisk("Pelmar.txt"), view.Journal().Journal()) << "read back with ten texts";
}

TEST_F(JournalViewTest, AnUnreadableJournalIsSetAsideWithANoticeAndANewOneBegins) {
    WriteFile("Pelmar.txt", "some words to keep here");
    const CJournalFile file(FileKey("Pelmar.txt"));
    ASSERT_TRUE(QDir().mkpath(CJournalFile::Folder()));
    // Begins like a real journal and then breaks off in bytes that are not JSON, so the right
    // format name and version alone must not make it pass.
    const QByteArray garbage("{\"format\": \"PelmarShuffle journal\", \"version\": 1, \x01\xff");
    WriteBytes(file.Path(), garbage);

    TestView view;
    Open(view, "some words to keep here");
    // The end of the name is not known beforehand, hence the pattern.
    const QStringList aside = QDir(CJournalFile::Folder())
                                  .entryList({QFileInfo(file.Path()).fileName() + ".unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(view.Notice().contains(QString("cannot be read: it is set aside as %1, and a new "
                                               "one begins.")
                                           .arg(aside.front())))
        << view.Notice().toStdString();
    EXPECT_TRUE(view.Journal().Journal().Lines().empty());

    MovePointer(view, Middle(*view.Lines()[0][0]));
    view.SendCommand(ID_JOURNAL_KEEP);
    EXPECT_EQ(view.Notice(), "Kept");
    // The new journal is under the usual name and holds just the line kept now.
    EXPECT_EQ(OnDisk("Pelmar.txt").Lines().size(), 1u);
    EXPECT_EQ(Bytes(CJournalFile::Folder() + '/' + aside.front()), garbage) << "never written over";
}

TEST(JournalFileTest, ACrashBetweenWritingAndRenamingLeavesTheOldJournalWholeAndRead) {
    const std::string key = FileKey("crash.txt");
    CJournalFile file(key);
    CJournal journal(key);
    journal.Keep(Line({{.text = "before", .pointSize = 10, .colourText = 0, .texts = {0}}}));
    // An empty string is success; otherwise the result would carry the message.
    ASSERT_EQ(file.Write(JournalJson(journal)), "");
    const QByteArray old = Bytes(file.Path());

    // A copy, so that journal still equals what the file should hold afterwards.
    CJournal newer = journal;
    newer.Keep(Line({{.text = "lost", .pointSize = 12, .colourText = 0, .texts = {0}}}));
    // The function passed in runs once the new content is written and before it takes the old
    // file's place. Throwing there stops the write at its most delicate point.
    EXPECT_THROW(
        file.Write(JournalJson(newer), [] { throw std::runtime_error("the program ends here"); }),
        std::runtime_error);
    EXPECT_EQ(Bytes(file.Path()), old);
    // What a crash leaves beside it: half a new file under a name of its own.
    WriteBytes(file.Path() + ".aB3dE9", JournalJson(newer).left(40));
    // Reading goes by the file's exact name, so the half-written neighbour is neither read nor
    // reported.
    const CJournalFile::CRead read = CJournalFile(key).Read();
    EXPECT_EQ(read.journal, journal);
    EXPECT_TRUE(read.notice.isEmpty());
    QFile::remove(file.Path() + ".aB3dE9");
}

TEST(JournalFileTest, TheFileRoundTripsExactlyAndRefusesFiguresNoLineCanHave) {
    CJournal journal("/t/Pelmar.txt");
    // Letters outside ASCII and a word found in two texts, so that both the encoding and the lists
    // of indexes are put to the test.
    journal.Keep(Line({{.text = "l\u2019été", .pointSize = 512, .colourText = 1, .texts = {0, 1}},
                       {.text = "ça", .pointSize = 10, .colourText = 0, .texts = {0}}},
                      {"/t/Pelmar.txt", "/u/two.txt"}));
    journal.Keep(Line({{.text = "sea", .pointSize = 14, .colourText = 0, .texts = {0}}}));
    const QByteArray json = JournalJson(journal);
    EXPECT_TRUE(json.contains("\"version\": 1"));
    EXPECT_EQ(json.count("\n        {\"context\":1,"), 2) << "a kept line a line:\n"
                                                          << json.toStdString();
    EXPECT_EQ(JournalFromJson(json), journal);
    // Each pair turns one valid figure into one that must be refused. The line with two texts
    // allows colours and text indexes 0 and 1, so a 2 in either place points past the list; 51.5
    // is refused for not being a whole number.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\"version\": 1", "\"version\": 2"},
             {"\"size\":512", "\"size\":0"},
             {"\"size\":512", "\"size\":51.5"},
             {"\"colour\":1", "\"colour\":2"},
             {"\"line\":2", "\"line\":22"},
             {"\"context\":1", "\"context\":4"},
             {"\"page\":1", "\"page\":-1"},
             {"\"text\":\"ça\"", "\"text\":7"},
             {"\"texts\":[0,1]", "\"texts\":[0,2]"},
         }) {
        QByteArray changed = json;
        // If the pattern were absent, nothing would be changed and the journal would be read
        // happily, so the failure would point at the wrong cause.
        ASSERT_TRUE(changed.contains(from)) << from;
        changed.replace(from, to);
        EXPECT_FALSE(JournalFromJson(changed).has_value()) << to;
    }
}

// The first line mixes two texts and the second has one, which shows both forms of the source
// note: words listed under each text, or just the text's name.
TEST(JournalExportTest, EachFormatIsWrittenByItsSuffix) {
    const QTemporaryDir dir;
    CJournal journal("/t/Pelmar.txt");
    journal.Keep(Line({{.text = "the", .pointSize = 10, .colourText = 0, .texts = {0}},
                       {.text = "sea", .pointSize = 40, .colourText = 1, .texts = {1}}},
                      {"/t/Pelmar.txt", "/u/two.txt"}));
    journal.Keep(Line({{.text = "was", .pointSize = 12, .colourText = 0, .texts = {0}}}));
    const auto path = [&dir](const char* name) { return dir.filePath(name); };

    ASSERT_EQ(ExportJournal(journal, path("poem.txt")), "");
    EXPECT_EQ(Bytes(path("poem.txt")), "the sea\nwas\n");
    // The suffix is in capitals on purpose: its case must not matter.
    ASSERT_EQ(ExportJournal(journal, path("journal.MD")), "");
    EXPECT_EQ(Bytes(path("journal.MD")),
              "# Journal of Pelmar.txt\n"
              "\n"
              "- the sea\n"
              "  - page 2, line 3, context of 1 word\n"
              "  - from Pelmar.txt: the; two.txt: sea\n"
              "- was\n"
              "  - page 2, line 3, context of 1 word\n"
              "  - from Pelmar.txt\n");

    ASSERT_EQ(ExportJournal(journal, path("journal.svg")), "");
    const QString svg = QString::fromUtf8(Bytes(path("journal.svg")));
    EXPECT_TRUE(svg.startsWith("<?xml"));
    for (const char* word : {">the<", ">sea<", ">was<"}) {
        EXPECT_TRUE(svg.contains(word)) << word;
    }
    // 10, 40 and 12 points at 96 dots per inch.
    for (const char* size : {"font-size=\"13\"", "font-size=\"53\"", "font-size=\"16\""}) {
        EXPECT_TRUE(svg.contains(size)) << size;
    }

    ASSERT_EQ(ExportJournal(journal, path("journal.png")), "");
    const QImage png(path("journal.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), JournalImage(journal).size());
    EXPECT_GT(png.width(), 2 * 20 + 53) << "the large word is wide";
    // Both kept lines must fit one under the other: 53 for the 40-point word and 16 for the
    // 12-point one, so more than 109 in all.
    EXPECT_GT(png.height(), 2 * 20 + 53 + 16);
    bool black = false;
    bool vermillion = false;
    const QColor added(qRgb(213, 94, 0));
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb pixel = png.pixel(x, y);
            // The two limits on red, below 60 and above 180, cannot both hold, so one pixel never
            // counts for both colours. Blended pixels at the letters' edges may count for neither.
            black = black || qRed(pixel) < 60;
            vermillion =
                vermillion || (qRed(pixel) > 180 && qGreen(pixel) < 130 && qBlue(pixel) < 60);
        }
    }
    EXPECT_TRUE(black) << "the first text's words";
    EXPECT_TRUE(vermillion) << "the added text's word in its colour";
    // The corner lies outside the words and shows the background, which must be opaque white for
    // the colours above to be judged against.
    EXPECT_EQ(QColor(png.pixel(0, 0)), QColor(Qt::white));
}

}  // namespace
