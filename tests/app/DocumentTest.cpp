// SPDX-License-Identifier: GPL-3.0-or-later
// The empty document: Open, Save, Save As, the recent-file list and the file named on
// the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QSettings>
#include <QTest>
#include <deque>
#include <filesystem>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "support/AppFixture.h"
#include "support/GuardedFifo.h"
#include "support/ModalScript.h"

namespace {

using Step = ModalScript::Step;

// Runs the whole application on small files in the current directory and checks what becomes of
// the document, the shown text and the files on disk. A test writes its files, lists the expected
// dialogs in order as ModalScript steps, then builds the application and presses keys inside the
// function given to RunApp. The script has to exist before the run, since a dialog can come up
// during start-up. Stored settings are checked after the run, because the application writes them
// as it ends.
class DocumentTest : public AppTest {};

TEST_F(DocumentTest, OpenTakesTheFileAsTheDocumentAndSaveNeverWritesIt) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("notes.dat", "the user's own bytes");
    ModalScript script({[](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        // ChooseFile returns a step, so it is called here on the same dialog once the checks above
        // have passed.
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
    // Open accounts for the one answer. The document already had a path, so Save had no name to
    // ask for.
    EXPECT_EQ(script.answered, 1) << "Save asked nothing";
    EXPECT_EQ(Bytes("notes.dat"), "the user's own bytes");
    EXPECT_EQ(SettingsValue("Recent File List/File1"),
              QDir::current().absoluteFilePath("notes.dat"));
}

// The empty document is written over an empty file only: over one that holds anything
// it could only destroy, so Save refuses and says why.
TEST_F(DocumentTest, SaveAsksForANameOnceAndAsksBeforeReplacing) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("taken.dat", "");
    // The first two steps belong to the first save: the file exists, so there is a question about
    // replacing it, but it is empty, so the save goes through. The third step answers the second
    // save.
    ModalScript script({[](QWidget& shown) {
                            auto* dialog = qobject_cast<QFileDialog*>(&shown);
                            ASSERT_NE(dialog, nullptr);
                            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                            EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
                            // Asserted, not just expected, because the next line takes element 0.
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
                         // Another program's write is imitated here: the file was empty when its
                         // name was chosen and no longer is, so the check must be made again at
                         // each save.
                         WriteFile("taken.dat", "written since");
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("taken.dat"), "written since")
                             << "saved again without a question, refused with a message";
                         Press(frame, Qt::CTRL | Qt::Key_N);
                         // New forgets the path, which makes the next save ask for a name again.
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                     }),
              0);
    EXPECT_EQ(script.answered, 3);
    EXPECT_EQ(SettingsValue("Recent File List/File1"),
              QDir::current().absoluteFilePath("taken.dat"));
}

// The empty document stored over the shown text would erase it, under whatever name
// the reader gives that file.
TEST_F(DocumentTest, SaveAsRefusesTheShownTextUnderEveryName) {
    const std::string text = "the shown text must stay";
    WriteFile("Pelmar.txt", text);
    std::filesystem::create_symlink("Pelmar.txt", "symbolic.txt");
    // A hard link has a path of its own and is no link to follow, so comparing names or resolved
    // paths would miss it; the file itself has to be compared.
    std::filesystem::create_hard_link("Pelmar.txt", "hard.txt");
    WriteFile("other.txt", "another file");
    std::deque<Step> steps;
    for (const char* name : {"Pelmar.txt", "symbolic.txt", "hard.txt"}) {
        const QString path = QDir::current().absoluteFilePath(name);
        // Three steps for each name. The shown text is not empty either, yet the message speaks of
        // the shown text, so that reason has to win over the one about a file that is not empty.
        steps.insert(steps.end(),
                     {ChooseFile("Save As", name), ReplaceIt(),
                      ExpectMessage(QString("Cannot save \"%1\": it is the text being shown, "
                                            "which saving the empty document would erase.")
                                        .arg(path))});
    }
    const QString other = QDir::current().absoluteFilePath("other.txt");
    // Six steps for three saves to other.txt: choose, replace and a refusal while it holds text;
    // choose and replace once it is empty; then a refusal alone, as the path is known by then.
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
                             // A refused save must not keep the chosen path. The loop depends on
                             // it: with a path set, the next Ctrl+S would bring up no file dialog
                             // and the steps would no longer match.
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
                         // Makes other.txt the shown text while it is also the document's path, so
                         // both reasons to refuse apply at once and the last step expects the one
                         // about the shown text.
                         ASSERT_TRUE(OpenAndWait(ViewOf(frame), "other.txt", EWordRule::Bytes));
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_EQ(Bytes("other.txt"), "words of another text");
                     }),
              0);
    // Three names with 3 steps each make 9, and the 6 for other.txt make 15.
    EXPECT_EQ(script.answered, 15);
    EXPECT_EQ(Bytes("Pelmar.txt"), text);
}

TEST_F(DocumentTest, TheRecentFileListKeepsTheFourNewestFirstAcrossRuns) {
    WriteFile("Pelmar.txt", "words");
    {
        // Clears what earlier runs left in the profile. The object is a temporary, so the removal
        // is written out before the first application reads the settings.
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  "Local AppWizard-Generated Applications", "PelmarShuffle")
            .remove("Recent File List");
    }
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}) {
        WriteFile(name, "");
        // A new application for each file, destroyed before the next is built, so the list can
        // pass from one to the next through the stored settings alone.
        CPelmarShuffleApp app({}, name);
        EXPECT_EQ(RunApp(app), 0);
    }
    // This run opens no file, so the list it sees is purely what was stored. After d.dat the list
    // was d, c, b, a; e.dat made it five long and a.dat fell off the end.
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
    // The value was never set, and the zero that stands for that is not written at exit.
    EXPECT_TRUE(SettingsValue("Settings/PreviewPages").isEmpty());
}

TEST_F(DocumentTest, AFileOnTheCommandLineIsTheDocumentNeverTheText) {
    WriteFile("Pelmar.txt", "the text");
    WriteFile("doc.txt", "not the text");
    CPelmarShuffleApp app({}, "doc.txt");
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         EXPECT_EQ(app.Document()->GetPathName(),
                                   QDir::current().absoluteFilePath("doc.txt"));
                         // \"the text\" has two different words, while doc.txt would give three.
                         // The next two checks settle which file was read: \"text\" is present and
                         // \"not\", found in doc.txt alone, is absent.
                         EXPECT_EQ(ViewOf(frame).Words().Entries().size(), 2u);
                         EXPECT_NE(ViewOf(frame).Words().FindEntry("text"), nullptr);
                         EXPECT_EQ(ViewOf(frame).Words().FindEntry("not"), nullptr);
                     }),
              0);
}

TEST_F(DocumentTest, AMissingCommandLineFileIsReportedAfterTheTextAndEndsTheProgram) {
    WriteFile("Pelmar.txt", "the text");
    const QString missing = QDir::current().absoluteFilePath("missing.dat");
    ModalScript script(
        {ExpectMessage(QString("Cannot open \"%1\": No such file or directory.").arg(missing))});
    CPelmarShuffleApp app({}, "missing.dat");
    // Run is called directly, as start-up fails and the event loop is never entered; there is no
    // live frame in which to press keys.
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(script.answered, 1);
    EXPECT_EQ(app.MainFrame(), nullptr);
    // Still readable after Run has destroyed the document. It is the bare reason, without the file
    // name that the message box puts around it.
    EXPECT_EQ(app.ShellFileError(), "No such file or directory") << "for standard error";
}

// Opening a FIFO waits for a writer, writing to one for a reader: each way of making
// one the document refuses it at once, with the message of any unreadable file.
TEST_F(DocumentTest, APipeAsTheDocumentIsRefusedAtOnceOnEveryPath) {
    WriteFile("Pelmar.txt", "the shown text");
    const QString refused = QString("Cannot open \"%1\": not a regular file.")
                                .arg(QDir::current().absoluteFilePath("pipe"));
    {
        // The block ends the first pipe, script and application before the second set is made. Two
        // applications must not overlap, because the destructor of one clears the global pointer
        // to the other.
        const GuardedFifo fifo("pipe");
        ASSERT_TRUE(fifo.Made());
        ModalScript script({ExpectMessage(refused)});
        CPelmarShuffleApp app({}, "pipe");
        EXPECT_EQ(app.Run(), 1);
        EXPECT_EQ(app.ShellFileError(), "not a regular file");
        EXPECT_EQ(script.answered, 1);
        // The right message is not enough: the refusal has to come before any opening of the pipe
        // that would block.
        EXPECT_FALSE(fifo.Waited()) << "the command line's file";
    }
    const GuardedFifo fifo("pipe");
    // Two steps for Open and three for Save As, which adds the question about replacing an
    // existing name. Both end in the same message, though one reads and the other writes.
    ModalScript script({ChooseFile("Open", "pipe"), ExpectMessage(refused),
                        ChooseFile("Save As", "pipe"), ReplaceIt(), ExpectMessage(refused)});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         Press(frame, Qt::CTRL | Qt::Key_O);
                         // The refused Open leaves the document without a path, which is why the
                         // Ctrl+S that follows brings up Save As.
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                         Press(frame, Qt::CTRL | Qt::Key_S);
                         EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                     }),
              0);
    EXPECT_EQ(script.answered, 5);
    EXPECT_FALSE(fifo.Waited()) << "Open and Save As";
}

TEST_F(DocumentTest, OpenAndSaveAsListEveryFileUnderAllFiles) {
    WriteFile("Pelmar.txt", "the shown text");
    WriteFile("README", "no dot in its name");
    QStringList listed;
    // Serves both dialogs and adds to one list, so a file shown by both is counted twice.
    const auto listing = [&](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        dialog->setDirectory(QDir::current());
        // \"listView\" is the object name inside Qt's own file dialog. A native dialog of the
        // desktop has no such child, and the assertion below would stop the step.
        auto* files = dialog->findChild<QListView*>("listView");
        ASSERT_NE(files, nullptr);
        // The folder is read in the background.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
        // The wait above ends at the first row; this pause gives the remaining files time to
        // arrive before the rows are read.
        QTest::qWait(200);
        for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
            listed << files->model()->index(row, 0, files->rootIndex()).data().toString();
        }
        // Cancelling leaves the document without a path, so the Ctrl+S after Open still asks for a
        // name.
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
    // One count from each dialog. A name without a dot is the telling case: matched literally, the
    // pattern *.* would leave README out.
    EXPECT_EQ(listed.count("README"), 2) << listed.join(", ").toStdString();
    EXPECT_EQ(listed.count("Pelmar.txt"), 2);
}
}  // namespace
