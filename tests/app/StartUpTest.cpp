// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "app/WordProbabilitiesDlg.h"
#include "model/ProbabilityRows.h"
#include "support/AppFixture.h"
#include "support/Encoded.h"
#include "support/GeneratedText.h"
#include "support/GuardedFifo.h"
#include "support/LongLoad.h"
#include "support/MemoryLimit.h"
#include "support/ModalScript.h"

namespace {

using Step = ModalScript::Step;

// Reads a whole file.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Step ReplaceIt() {
    return [](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("replace")) << box->text().toStdString();
        box->button(QMessageBox::Yes)->click();
    };
}

// For a window that should not show at all.
Step Unexpected() {
    return [](QWidget& shown) {
        ADD_FAILURE() << "a window showed: " << shown.windowTitle().toStdString();
        shown.close();
    };
}

class StartUpTest : public AppTest {
protected:
    static QStringList MenuTexts(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts.append(action->text());
        }
        return texts;
    }
    static QAction* ActionNamed(const QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    // Opens the view's context menu, as the right button does.
    static void RightClick(CMainFrame& frame) {
        QWidget* view = frame.GetActiveView();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                                view->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view, &click);
    }
    static std::vector<std::string> Texts(CMainFrame& frame) {
        std::vector<std::string> texts;
        for (const auto& entry : ViewOf(frame).Words().Entries()) {
            texts.emplace_back(entry->Text());
        }
        return texts;
    }
};

TEST_F(StartUpTest, WithPelmarTxtTheFixedWindowShowsTheText) {
    WriteFile("Pelmar.txt", "the first words of the text");
    CPelmarShuffleApp app({}, {});
    bool shown = false;
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         shown = frame.isVisible();
                         EXPECT_EQ(frame.windowTitle(), "PelmarShuffle");
                         // The outer size; offscreen, the frame is two pixels wide.
                         EXPECT_EQ(frame.frameGeometry().size(), QSize(640, 480));
                         EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
                         EXPECT_FALSE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
                         EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
                         EXPECT_EQ(frame.GetActiveView()->size(), frame.size());
                         EXPECT_EQ(AfxGetMainWnd(), static_cast<CWnd*>(&frame));
                         const CLineTable& lines = ViewOf(frame).Lines();
                         ASSERT_EQ(lines[0].size(), 6u);
                         EXPECT_EQ(lines[0][5]->m_pEntry->Text(), "text");
                     }),
              0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(StartUpTest, WithoutATextTheDialogThenTheMessageAndStatusOne) {
    ModalScript script({[](QWidget& shown) {
                            auto* dialog = qobject_cast<QFileDialog*>(&shown);
                            ASSERT_NE(dialog, nullptr);
                            EXPECT_EQ(dialog->windowTitle(), "Please locate Pelmar.txt...");
                            const QWidgetList windows = QApplication::topLevelWidgets();
                            EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                                    [](QWidget* w) { return w->isVisible(); }),
                                      1)
                                << "the dialog shows before any main window";
                            dialog->reject();
                        },
                        ExpectMessage("Failed to create empty document.")});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(script.answered, 2);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(StartUpTest, AcceleratorsBecomeCommandsAndOnlyFOneAndEscapeReachTheView) {
    WriteFile("Pelmar.txt", "keys and words");
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         int keysSeen = 0;
                         struct KeySpy : QObject {
                             int& seen;
                             explicit KeySpy(int& s) : seen(s) {}
                             bool eventFilter(QObject*, QEvent* event) override {
                                 // The modifier keys alone reach the view, as they should.
                                 if (event->type() == QEvent::KeyPress) {
                                     const int key = static_cast<QKeyEvent*>(event)->key();
                                     seen += key < Qt::Key_Shift || key > Qt::Key_Alt;
                                 }
                                 return false;
                             }
                         } spy(keysSeen);
                         view.installEventFilter(&spy);
                         for (QKeyCombination key :
                              {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_C,
                               Qt::CTRL | Qt::Key_V, Qt::ALT | Qt::Key_Backspace,
                               Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Insert,
                               Qt::SHIFT | Qt::Key_Insert, QKeyCombination(Qt::Key_F6),
                               Qt::SHIFT | Qt::Key_F6, Qt::CTRL | Qt::Key_N}) {
                             Press(frame, key);
                         }
                         EXPECT_EQ(keysSeen, 0) << "every one became a command";
                         EXPECT_TRUE(view.Focus());
                         EXPECT_EQ(view.Words().Entries().size(), 3u);
                         EXPECT_TRUE(frame.isVisible());

                         Press(frame, QKeyCombination(Qt::Key_F1));
                         EXPECT_EQ(keysSeen, 1);
                         EXPECT_FALSE(view.Focus());
                         view.removeEventFilter(&spy);
                     }),
              0);
}

TEST_F(StartUpTest, EscapeInTheViewClosesTheProgram) {
    WriteFile("Pelmar.txt", "closing words");
    CPelmarShuffleApp app({}, {});
    QTimer::singleShot(0, [&] {
        auto& frame = static_cast<CMainFrame&>(*app.MainFrame());
        Press(frame, QKeyCombination(Qt::Key_Escape));
    });
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(StartUpTest, OpenTakesTheFileAsTheDocumentAndSaveNeverWritesIt) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("notes.dat", "the user's own bytes");
    ModalScript script({[](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        ChooseFile("Open", "notes.dat")(shown);
    }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_O);
                         EXPECT_EQ(app.Document()->GetPathName(),
                                   QDir::current().absoluteFilePath("notes.dat"));
                         EXPECT_EQ(ViewOf(frame).Lines()[0][2]->m_pEntry->Text(), "text");
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(frame.windowTitle(), "PelmarShuffle");
                     }),
              0);
    EXPECT_EQ(script.answered, 1) << "Save asked nothing";
    EXPECT_EQ(Bytes("notes.dat"), "the user's own bytes");
    EXPECT_EQ(SettingsValue("Recent File List/File1"),
              QDir::current().absoluteFilePath("notes.dat"));
}

// The empty document is written over an empty file only: over one that holds anything
// it could only destroy, so Save refuses and says why.
TEST_F(StartUpTest, SaveAsksForANameOnceAndAsksBeforeReplacing) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("taken.dat", "");
    ModalScript script({[](QWidget& shown) {
                            auto* dialog = qobject_cast<QFileDialog*>(&shown);
                            ASSERT_NE(dialog, nullptr);
                            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                            EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
                            ASSERT_EQ(dialog->selectedFiles().size(), 1);
                            EXPECT_TRUE(dialog->selectedFiles()[0].endsWith("/Untitled"));
                            ChooseFile("Save As", "taken.dat")(shown);
                        },
                        ReplaceIt(),
                        ExpectMessage(QString("Cannot save \"%1\": it is not empty, and saving "
                                              "the empty document would erase it.")
                                          .arg(QDir::current().absoluteFilePath("taken.dat")))});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("taken.dat"), "") << "the empty document";
                         WriteFile("taken.dat", "written since");
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("taken.dat"), "written since")
                             << "saved again without a question, refused with a message";
                         Press(frame, Qt::CTRL | Qt::Key_N);
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                     }),
              0);
    EXPECT_EQ(script.answered, 3);
    EXPECT_EQ(SettingsValue("Recent File List/File1"),
              QDir::current().absoluteFilePath("taken.dat"));
}

// The empty document stored over the shown text would erase it, under whatever name
// the reader gives that file.
TEST_F(StartUpTest, SaveAsRefusesTheShownTextUnderEveryName) {
    const std::string text = "the shown text must stay";
    WriteFile("Pelmar.txt", text);
    std::filesystem::create_symlink("Pelmar.txt", "symbolic.txt");
    std::filesystem::create_hard_link("Pelmar.txt", "hard.txt");
    WriteFile("other.txt", "another file");
    std::deque<Step> steps;
    for (const char* name : {"Pelmar.txt", "symbolic.txt", "hard.txt"}) {
        const QString path = QDir::current().absoluteFilePath(name);
        steps.insert(steps.end(),
                     {ChooseFile("Save As", name), ReplaceIt(),
                      ExpectMessage(QString("Cannot save \"%1\": it is the text being shown, "
                                            "which saving the empty document would erase.")
                                        .arg(path))});
    }
    const QString other = QDir::current().absoluteFilePath("other.txt");
    steps.insert(steps.end(),
                 {ChooseFile("Save As", "other.txt"), ReplaceIt(),
                  ExpectMessage(QString("Cannot save \"%1\": it is not empty, and saving the "
                                        "empty document would erase it.")
                                    .arg(other)),
                  ChooseFile("Save As", "other.txt"), ReplaceIt(),
                  ExpectMessage(QString("Cannot save \"%1\": it is the text being shown, "
                                        "which saving the empty document would erase.")
                                    .arg(other))});
    ModalScript script(std::move(steps));
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         for (int save = 0; save < 3; ++save) {
                             Press(frame, Qt::CTRL | Qt::Key_S);
                             EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                             EXPECT_EQ(Bytes("Pelmar.txt"), text) << "save " << save;
                         }
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("other.txt"), "another file") << "a file not shown";
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                         WriteFile("other.txt", "");
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(app.Document()->GetPathName(), other) << "an empty file";
                         // Ctrl+S on the saved name, once the text shown is that file.
                         WriteFile("other.txt", "words of another text");
                         ASSERT_TRUE(OpenAndWait(ViewOf(frame), "other.txt", EWordRule::Bytes));
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("other.txt"), "words of another text");
                     }),
              0);
    EXPECT_EQ(script.answered, 15);
    EXPECT_EQ(Bytes("Pelmar.txt"), text);
}

TEST_F(StartUpTest, TheRecentFileListKeepsTheFourNewestFirstAcrossRuns) {
    WriteFile("Pelmar.txt", "words");
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  "Local AppWizard-Generated Applications", "PelmarShuffle")
            .remove("Recent File List");
    }
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}) {
        WriteFile(name, "");
        CPelmarShuffleApp app({}, name);
        EXPECT_EQ(RunApp(app), 0);
    }
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame&) {
                         const QDir here = QDir::current();
                         EXPECT_EQ(
                             app.RecentFiles(),
                             (QStringList{
                                 here.absoluteFilePath("e.dat"), here.absoluteFilePath("d.dat"),
                                 here.absoluteFilePath("c.dat"), here.absoluteFilePath("b.dat")}));
                     }),
              0);
    EXPECT_TRUE(SettingsValue("Recent File List/File5").isEmpty());
    EXPECT_EQ(SettingsValue("Recent File List/File4"), QDir::current().absoluteFilePath("b.dat"));
    EXPECT_TRUE(SettingsValue("Settings/PreviewPages").isEmpty());
}

TEST_F(StartUpTest, AFileOnTheCommandLineIsTheDocumentNeverTheText) {
    WriteFile("Pelmar.txt", "the text");
    WriteFile("doc.txt", "not the text");
    CPelmarShuffleApp app({}, "doc.txt");
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_EQ(app.Document()->GetPathName(),
                                   QDir::current().absoluteFilePath("doc.txt"));
                         EXPECT_EQ(ViewOf(frame).Words().Entries().size(), 2u);
                         EXPECT_NE(ViewOf(frame).Words().FindEntry("text"), nullptr);
                         EXPECT_EQ(ViewOf(frame).Words().FindEntry("not"), nullptr);
                     }),
              0);
}

TEST_F(StartUpTest, AMissingCommandLineFileIsReportedAfterTheTextAndEndsTheProgram) {
    WriteFile("Pelmar.txt", "the text");
    const QString missing = QDir::current().absoluteFilePath("missing.dat");
    ModalScript script(
        {ExpectMessage(QString("Cannot open \"%1\": No such file or directory.").arg(missing))});
    CPelmarShuffleApp app({}, "missing.dat");
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(script.answered, 1);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_EQ(app.ShellFileError(), "No such file or directory") << "for standard error";
}

// Opening a FIFO waits for a writer, writing to one for a reader: each way of making
// one the document refuses it at once, with the message of any unreadable file.
TEST_F(StartUpTest, APipeAsTheDocumentIsRefusedAtOnceOnEveryPath) {
    WriteFile("Pelmar.txt", "the shown text");
    const QString refused = QString("Cannot open \"%1\": not a regular file.")
                                .arg(QDir::current().absoluteFilePath("pipe"));
    {
        const GuardedFifo fifo("pipe");
        ASSERT_TRUE(fifo.Made());
        ModalScript script({ExpectMessage(refused)});
        CPelmarShuffleApp app({}, "pipe");
        EXPECT_EQ(app.Run(), 1);
        EXPECT_EQ(app.ShellFileError(), "not a regular file");
        EXPECT_EQ(script.answered, 1);
        EXPECT_FALSE(fifo.Waited()) << "the command line's file";
    }
    const GuardedFifo fifo("pipe");
    ModalScript script({ChooseFile("Open", "pipe"), ExpectMessage(refused),
                        ChooseFile("Save As", "pipe"), ReplaceIt(), ExpectMessage(refused)});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_O);
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                     }),
              0);
    EXPECT_EQ(script.answered, 5);
    EXPECT_FALSE(fifo.Waited()) << "Open and Save As";
}

TEST_F(StartUpTest, OpenAndSaveAsListEveryFileUnderAllFiles) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("README", "no dot in its name");
    QStringList listed;
    const auto listing = [&](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        dialog->setDirectory(QDir::current());
        auto* files = dialog->findChild<QListView*>("listView");
        ASSERT_NE(files, nullptr);
        // The folder is read in the background.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
        QTest::qWait(200);
        for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
            listed << files->model()->index(row, 0, files->rootIndex()).data().toString();
        }
        dialog->reject();
    };
    ModalScript script({listing, listing});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_O);
                         Press(frame, Qt::CTRL | Qt::Key_S);
                     }),
              0);
    EXPECT_EQ(script.answered, 2);
    EXPECT_EQ(listed.count("README"), 2) << listed.join(", ").toStdString();
    EXPECT_EQ(listed.count("Pelmar.txt"), 2);
}

TEST_F(StartUpTest, AnExceptionFromACommandIsDroppedAndTheProgramGoesOn) {
    // An application whose Undo fails, as a command out of memory would.
    class FailingApp : public CPelmarShuffleApp {
    public:
        using CPelmarShuffleApp::CPelmarShuffleApp;
        int failures = 0;
        bool OnCmdMsg(unsigned id) override {
            if (id == ID_EDIT_UNDO) {
                ++failures;
                throw std::bad_alloc();
            }
            return CPelmarShuffleApp::OnCmdMsg(id);
        }
    };
    WriteFile("Pelmar.txt", "the shown text");
    FailingApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_Z);
                         Press(frame, Qt::ALT | Qt::Key_Backspace);
                         frame.SendCommand(ID_EDIT_UNDO);
                         EXPECT_TRUE(frame.isVisible());
                         EXPECT_EQ(ViewOf(frame).Words().Entries().size(), 3u);
                     }),
              0);
    EXPECT_EQ(app.failures, 3);
}

TEST_F(StartUpTest, AGivenTextReplacesPelmarTxtWithoutADialog) {
    WriteFile("Pelmar.txt", "default words");
    WriteFile("mine.txt", "my own text here");
    CPelmarShuffleApp app(std::string("mine.txt"), {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_EQ(ViewOf(frame).Lines()[0][0]->m_pEntry->Text(), "my");
                     }),
              0);
}

TEST_F(StartUpTest, AGivenTextThatCannotBeLoadedFailsTheStartWithItsReasonAndNoMessage) {
    WriteFile("Pelmar.txt", "default words");
    std::filesystem::create_directory("folder.txt");
    const GuardedFifo fifo("pipe.txt");
    ASSERT_TRUE(fifo.Made());
    for (const auto& [name, reason] :
         {std::pair{"missing.txt", "No such file or directory"},
          std::pair{"folder.txt", "not a regular file"},
          std::pair{"pipe.txt", "not a regular file"},
          std::pair{"/proc/self/mem", "Cannot read \"/proc/self/mem\": Input/output error"}}) {
        ModalScript script({Unexpected()});
        CPelmarShuffleApp app(std::string(name), {});
        EXPECT_EQ(app.Run(), 1) << name;
        EXPECT_EQ(app.TextFailure(), reason);
        EXPECT_EQ(script.answered, 0) << name;
    }
    EXPECT_FALSE(fifo.Waited());
}

// Cancelling a long load ends the start as cancelling the dialog does.
TEST_F(StartUpTest, ALongLoadShowsItsProgressBeforeAnyMainWindowAndCancelEndsTheProgram) {
    WriteFile("Pelmar.txt", "default words");
    WriteEndlessText("endless.txt");
    const CancelWhenProgressShows cancel([](QProgressDialog& progress) {
        EXPECT_EQ(progress.labelText(), "Loading endless.txt\u2026");
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                [](QWidget* window) { return window->isVisible(); }),
                  1)
            << "the progress window alone";
    });
    ModalScript script({ExpectMessage("Failed to create empty document.")});
    CPelmarShuffleApp app(std::string("endless.txt"), {});
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(cancel.Cancelled());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(app.TextFailure(), "");
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(StartUpTest, ATextHandedOverByAFileManagerThatCannotBeLoadedIsToldInAMessageToo) {
    WriteFile("Pelmar.txt", "default words");
    ModalScript script(
        {ExpectMessage("Cannot load the text \"missing.txt\": No such file or directory.")});
    CPelmarShuffleApp app(std::string("missing.txt"), {}, false, true);
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(app.TextFailure(), "No such file or directory");
    EXPECT_EQ(script.answered, 1);
}

TEST_F(StartUpTest, CommandsSentToTheMainWindowRunTheDialogs) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += i < 10 ? "ten " : i < 19 ? "nine " : "filler ";
    }
    WriteFile("Pelmar.txt", text);
    std::vector<std::string> rows;
    ModalScript script({[&](QWidget& shown) {
                            EXPECT_EQ(shown.windowTitle(), "Display word probabilities - ");
                            auto* list = shown.findChild<QListWidget*>();
                            ASSERT_NE(list, nullptr);
                            for (int i = 0; i < list->count(); ++i) {
                                rows.push_back(list->item(i)->text().toStdString());
                            }
                            qobject_cast<QDialog*>(&shown)->reject();
                        },
                        [](QWidget& shown) {
                            EXPECT_EQ(shown.windowTitle(), "About PelmarShuffle");
                            QStringList texts;
                            for (const QLabel* label : shown.findChildren<QLabel*>()) {
                                texts << label->text();
                            }
                            EXPECT_TRUE(texts.contains("PelmarShuffle Version 1.0"));
                            qobject_cast<QDialog*>(&shown)->accept();
                        }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         frame.SendCommand(ID_VIEW_PROBABILITIES);
                         frame.SendCommand(ID_APP_ABOUT);
                     }),
              0);
    EXPECT_EQ(script.answered, 2);
    // Ordered by the rows' text, not by the shares' values.
    EXPECT_EQ(rows, (std::vector<std::string>{"10.0000 - ten  (10)", "81.0000 - filler  (81)",
                                              "9.0000 - nine  (9)"}));
}

TEST_F(StartUpTest, TheRightButtonMenuReachesTheProbabilities) {
    WriteFile("Pelmar.txt", "menu words");
    bool listed = false;
    ModalScript script(
        {[](QWidget& shown) {
             auto* menu = qobject_cast<QMenu*>(&shown);
             ASSERT_NE(menu, nullptr);
             EXPECT_THAT(
                 MenuTexts(*menu),
                 ::testing::ElementsAre("Open &Text...\tCtrl+T", "&Add Text...\tCtrl+Shift+T",
                                        "&Remove Added Texts", "&Unicode Letters", "&Encoding",
                                        "Conte&xt", "", "&Go to Page...\tCtrl+G",
                                        "&Find Word...\tCtrl+F", "&Words and Contexts...\tCtrl+K",
                                        "", "&Probabilities", "&Save Picture As...\tCtrl+Shift+S",
                                        "", "&Keys and Mouse...", "&About PelmarShuffle..."));
             QStringList mnemonics;
             for (const QString& text : MenuTexts(*menu)) {
                 if (!text.isEmpty()) {
                     mnemonics << text.mid(text.indexOf('&') + 1, 1).toLower();
                 }
             }
             // Add Text and About share theirs, as both have always been named.
             EXPECT_EQ(mnemonics.removeDuplicates(), 1) << "one item a key, but for a";
             EXPECT_EQ(mnemonics.count("a"), 1);
             // A mnemonic of its own runs the item at once.
             QTest::keyClick(menu, Qt::Key_P);
         },
         [&](QWidget& shown) {
             listed = shown.windowTitle() == "Display word probabilities - ";
             qobject_cast<QDialog*>(&shown)->accept();
         }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app, [&](CMainFrame& frame) { RightClick(frame); }), 0);
    EXPECT_TRUE(listed);
}

TEST_F(StartUpTest, UnicodeLettersFromTheMenuAreRememberedAcrossARestart) {
    WriteFile("Pelmar.txt", "Привет, мир! Don’t");
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
              "PelmarShuffle")
        .remove("Settings/UnicodeLetters");
    const auto toggle = [](bool checkedBefore) {
        return [checkedBefore](QWidget& shown) {
            auto* menu = qobject_cast<QMenu*>(&shown);
            ASSERT_NE(menu, nullptr);
            QAction* unicode = ActionNamed(*menu, "&Unicode Letters");
            ASSERT_NE(unicode, nullptr);
            EXPECT_TRUE(unicode->isCheckable());
            EXPECT_EQ(unicode->isChecked(), checkedBefore);
            unicode->trigger();
            menu->close();
        };
    };
    {
        ModalScript script({toggle(false)});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             EXPECT_THAT(Texts(frame), ::testing::ElementsAre("don", "t"));
                             RightClick(frame);
                             EXPECT_TRUE(script.Done());
                             WaitForLoad(ViewOf(frame));
                             EXPECT_THAT(Texts(frame),
                                         ::testing::ElementsAre("привет", "мир", "don't"));
                             EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "1");
                         }),
                  0);
    }
    {
        ModalScript script({toggle(true)});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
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
    EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "0");
    // --unicode turns them on for its run alone.
    CPelmarShuffleApp app({}, {}, true);
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_THAT(Texts(frame),
                                     ::testing::ElementsAre("привет", "мир", "don't"));
                     }),
              0);
    EXPECT_EQ(SettingsValue("Settings/UnicodeLetters"), "0");
}

TEST_F(StartUpTest, AnEncodingFromTheMenuReadsTheTextInItAndIsRememberedAcrossARestart) {
    WriteFile("Pelmar.txt", Encoded("Привет, мир! Ёлка", "KOI8-R"));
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
            for (QAction* item : encoding != nullptr && encoding->menu() != nullptr
                                     ? encoding->menu()->actions()
                                     : QList<QAction*>()) {
                if (item->isSeparator()) {
                    continue;
                }
                const QString text = item->text();
                names << QString(text).remove('&');
                if (item->isChecked()) {
                    checked << names.back();
                }
                if (text.contains('&')) {
                    mnemonics << text.mid(text.indexOf('&') + 1, 1).toLower();
                }
                chosen = names.back() == name ? item : chosen;
            }
            shown.close();
            if (chosen != nullptr) {
                chosen->trigger();
            }
            ASSERT_EQ(names.size(), KNOWN_ENCODINGS.size() + 1) << "Automatic and each known one";
            EXPECT_EQ(names.front(), "Automatic");
            EXPECT_EQ(checked, QStringList{checkedBefore});
            EXPECT_EQ(mnemonics.removeDuplicates(), 0) << "no key for two items";
            EXPECT_GT(mnemonics.size(), 20) << "the names' characters serve most items";
            EXPECT_NE(chosen, nullptr) << name.toStdString();
        };
    };
    {
        ModalScript script({choose("KOI8-R", "Automatic")});
        CPelmarShuffleApp app({}, {});
        EXPECT_EQ(RunApp(app,
                         [&](CMainFrame& frame) {
                             EXPECT_THAT(Texts(frame), ::testing::IsEmpty()) << "no A to Z";
                             RightClick(frame);
                             EXPECT_TRUE(script.Done());
                             WaitForLoad(ViewOf(frame));
                             EXPECT_EQ(ViewOf(frame).WordRule(), EWordRule::Unicode);
                             EXPECT_THAT(Texts(frame),
                                         ::testing::ElementsAre("привет", "мир", "ёлка"));
                             EXPECT_TRUE(ViewOf(frame).Notice().isEmpty())
                                 << "read as asked: nothing to tell";
                         }),
                  0);
    }
    EXPECT_EQ(SettingsValue("Settings/Encoding"), "KOI8-R");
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
                             EXPECT_THAT(Texts(frame), ::testing::Not(::testing::Contains("мир")))
                                 << "told from its bytes: Windows-1252";
                         }),
                  0);
    }
    EXPECT_EQ(SettingsValue("Settings/Encoding"), "");
    // --encoding for its run alone.
    CPelmarShuffleApp app({}, {}, true, false, "KOI8-R");
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_THAT(Texts(frame), ::testing::ElementsAre("привет", "мир", "ёлка"));
                     }),
              0);
    EXPECT_EQ(SettingsValue("Settings/Encoding"), "");
}

TEST_F(StartUpTest, CtrlTOpensAnotherTextAndLeavesTheDocumentAlone) {
    WriteFile("Pelmar.txt", "the first text");
    WriteFile("other.txt", "another text entirely");
    ModalScript script({ChooseFile("Open Text", "other.txt")});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(
            app,
            [&](CMainFrame& frame) {
                for (const QAction* action : frame.actions()) {
                    EXPECT_NE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
                }
                Press(frame, Qt::CTRL | Qt::Key_T);
                EXPECT_TRUE(script.Done());
                WaitForLoad(ViewOf(frame));
                EXPECT_THAT(Texts(frame), ::testing::ElementsAre("another", "text", "entirely"));
                EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                EXPECT_EQ(frame.windowTitle(), "other.txt \u2014 page 1 of 1 \u2014 PelmarShuffle")
                    << "another text: the title names it and its page";
            }),
        0);
}

TEST_F(StartUpTest, TheProbabilitiesOfAnEmptyTextAreAnEmptyList) {
    CWordTable empty;
    CWordProbabilitiesDlg dialog;
    dialog.m_pWords = &empty;
    int rows = -1;
    ModalScript script({[&](QWidget& shown) {
        rows = shown.findChild<QListWidget*>()->count();
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    dialog.exec();
    EXPECT_EQ(rows, 0);
}

TEST_F(StartUpTest, ARowWiderThanTheListIsCutAtItsRightEdge) {
    CWordTable words;
    words.AddOccurrence(std::string(60, 'w'), nullptr);
    CWordProbabilitiesDlg dialog;
    dialog.m_pWords = &words;
    QImage cut, whole;
    ModalScript script({[&](QWidget& shown) {
        auto* list = shown.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        const QRect row = list->visualItemRect(list->item(0)) & list->viewport()->rect();
        cut = list->viewport()->grab(row).toImage();
        // The same row in a list wide enough for all of it.
        list->resize(2000, list->height());
        whole = list->viewport()->grab(row).toImage();
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    dialog.exec();
    ASSERT_EQ(script.answered, 1);
    // Cut, the row shows exactly what the start of the whole row shows: no ellipsis.
    ASSERT_FALSE(cut.isNull());
    EXPECT_LT(cut.width(), 300);
    EXPECT_EQ(cut, whole);
}

// Run by the test below in a process of its own, in a locale with a decimal comma,
// which Qt has made the C library's when it started.
TEST_F(StartUpTest, DISABLED_DecimalCommaChild) {
    // Ended with _Exit: what Qt holds is not freed, and no leak check should say so.
    if (std::string(std::localeconv()->decimal_point) != ",") {
        std::_Exit(3);
    }
    std::vector<std::string> rows;
    ModalScript script({[&](QWidget& shown) {
        auto* list = shown.findChild<QListWidget*>();
        for (int i = 0; list != nullptr && i < list->count(); ++i) {
            rows.push_back(list->item(i)->text().toStdString());
        }
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    CPelmarShuffleApp app(std::string(std::getenv("PELMAR_TEXT")), {});
    RunApp(app, [](CMainFrame& frame) { frame.SendCommand(ID_VIEW_PROBABILITIES); });
    std::ofstream out(std::getenv("PELMAR_ROWS"), std::ios::binary);
    for (const std::string& row : rows) {
        out << row << '\n';
    }
    out.close();
    std::_Exit(out && !rows.empty() ? 42 : 1);
}

TEST_F(StartUpTest, TheRowsHaveADecimalPointInEveryLocale) {
    if (locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr)) {
        ::freelocale(german);
    } else {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not there; scripts/setup.sh makes it";
    }
    WriteFile("text.txt", "the cat and the dog saw the bird and a cat of the town");
    const std::string text = std::filesystem::absolute("text.txt").string();
    const std::string rows = std::filesystem::absolute("rows.txt").string();
    const int status =
        std::system(("LC_ALL=de_DE.UTF-8 PELMAR_TEXT=" + text + " PELMAR_ROWS=" + rows + " /proc/" +
                     std::to_string(::getpid()) +
                     "/exe --gtest_also_run_disabled_tests "
                     "--gtest_filter=StartUpTest.DISABLED_DecimalCommaChild "
                     ">/dev/null 2>&1")
                        .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42) << "3: the locale had no decimal comma";
    // Byte for byte what the companion prints.
    FILE* words = ::popen((std::string(PELMAR_WORDS_PROGRAM) + " " + text).c_str(), "r");
    std::string expected;
    for (int c; (c = std::fgetc(words)) != EOF;) {
        expected.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(::pclose(words), 0);
    EXPECT_EQ(Bytes("rows.txt"), expected);
    EXPECT_NE(expected.find("28.5714 - the  (4)\n"), std::string::npos) << expected;
}

// Run by the test below in a process of its own, whose address space it limits.
TEST_F(StartUpTest, DISABLED_OutOfMemoryChild) {
    // A given text's failure is told on standard error only.
    ModalScript script({Unexpected()});
    CPelmarShuffleApp app(std::string(std::getenv("PELMAR_TEXT")), {});
    LimitAddressSpaceGrowth(64 << 20);
    const int status = app.Run();
    std::exit(status == 1 && app.TextFailure() == "out of memory" && script.answered == 0 ? 42 : 1);
}

TEST_F(StartUpTest, RunningOutOfMemoryWhileLoadingFailsTheStartCleanly) {
    if (!kAllocationFailureThrows) {
        GTEST_SKIP() << "allocation failure aborts under AddressSanitizer; run in a plain build";
    }
    WriteFile("many.txt", TextOfWords(1'000'000));  // far more than 64 MiB as a table
    const std::string command = "PELMAR_TEXT=" + std::filesystem::absolute("many.txt").string() +
                                " /proc/" + std::to_string(::getpid()) +
                                "/exe --gtest_also_run_disabled_tests "
                                "--gtest_filter=StartUpTest.DISABLED_OutOfMemoryChild "
                                ">/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42);
}

TEST_F(StartUpTest, AGivenContextIsCountedWithTheTextAndTheOneChosenIsRemembered) {
    WriteFile("Pelmar.txt", "p a b q a c");
    CPelmarShuffleApp given(std::nullopt, {}, false, false, {}, 3);
    EXPECT_EQ(RunApp(given,
                     [](CMainFrame& frame) {
                         const CPelmarShuffleView& view = ViewOf(frame);
                         EXPECT_EQ(view.Exploration().Context(), 3);
                         EXPECT_EQ(view.Exploration().ContextsCounted(), 3);
                         frame.SendCommand(ID_CONTEXT_TWO);
                         EXPECT_FALSE(view.Loading()) << "counted with the text";
                         EXPECT_EQ(view.Exploration().Context(), 2);
                     }),
              0);
    EXPECT_EQ(SettingsValue("Settings/Context"), "2");

    CPelmarShuffleApp remembered(std::nullopt, {});
    EXPECT_EQ(RunApp(remembered,
                     [](CMainFrame& frame) {
                         const CPelmarShuffleView& view = ViewOf(frame);
                         EXPECT_EQ(view.Exploration().Context(), 2);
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
