// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <string>

#include "explore/ShownText.h"
#include "support/ExplorerFixture.h"
#include "support/ModalScript.h"
#include "view/PictureFile.h"
#include "view/PictureGeometry.h"

namespace {

// Checks the picture of the shown words: how it is saved as a file, how it is drawn at another
// scale, and how window pixels map back to its 640 by 480 units. The saving tests press the
// shortcut and answer the dialogs through a ModalScript, or call the saving function directly. The
// drawing tests redraw the window and then look at single pixels of the view's picture. The last
// test checks the geometry by itself, with plain numbers and no view.
constexpr QRgb kWhite = 0xFFFFFFFF;

// 22 lines of distinct words, the same size, and a few large ones on line 0.
std::string ShownText440() {
    std::string text = "big big big big big big big big big big ";
    // Two letters stand for i, so no word repeats: i = 0 gives "waa", i = 27 "wbb" and i = 439
    // "wxq". With the ten in front there are 450 words, enough to fill a page of 440.
    for (int i = 0; i < 440; ++i) {
        // Appended a piece at a time: GCC 12 misreads a chain of string sums.
        text += 'w';
        text += static_cast<char>('a' + i % 26);
        text += static_cast<char>('a' + i / 26);
        text += ' ';
    }
    return text;
}

// Saves through the view's own shortcut and dialog, and searches pictures for drawn text.
class PictureTest : public ExplorerTest {
protected:
    // Types name into the save dialog and accepts it.
    static ModalScript::Step SaveAs(QString name) {
        return [name](QWidget& shown) {
            auto* dialog = qobject_cast<QFileDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save Picture As");
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // QFileDialog declares accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        };
    }

    static void SavePicture(TestView& view) {
        view.activateWindow();
        // The shortcut reaches the view only while its window is active, and a dialog closed just
        // before may have taken that away.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Ink: a pixel at least half dark.
    static bool InkIn(const QImage& image, const QRect& rect) {
        // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // Red alone is enough to tell dark from light as long as the text is drawn in
                // greys.
                if (qRed(image.pixel(x, y)) < 128) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(PictureTest, ThePngIsTheOffscreenPictureAndTheSvgHoldsTheShownWords) {
    TestView view;
    Open(view, ShownText440());
    MovePointer(view, Middle(*view.Lines()[3][4]));
    QTest::keyClick(&view, Qt::Key_Space);  // the picture stays as it is while saved
    ModalScript script({SaveAs("shot.png"), SaveAs("shot.svg")});
    SavePicture(view);
    SavePicture(view);
    EXPECT_TRUE(script.Done());

    const QImage saved("shot.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(640, 480));
    // Both sides take one format first, as QImage counts images of different formats as unequal.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              view.Picture()->convertToFormat(QImage::Format_RGB32));

    QFile svgFile("shot.svg");
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(svgFile.readAll());
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    // The first line, the one with the hovered word, and the last.
    for (int line : {0, 3, 21}) {
        for (const auto& word : view.Lines()[line]) {
            const QString text = QString::fromStdString(word->m_pEntry->GetText());
            // The brackets on both sides require the word to be the whole text of an element, not
            // a part of a longer one.
            EXPECT_TRUE(svg.contains(">" + text + "<")) << text.toStdString();
        }
    }
}

TEST_F(PictureTest, AFailedSaveSaysWhyAndCancelWritesNothing) {
    TestView view;
    Open(view, "a few words");
    // The first save fails because its folder does not exist, and the last step cancels the second
    // save.
    ModalScript script({SaveAs(QDir::current().absoluteFilePath("missing/shot.png")),
                        [](QWidget& shown) {
                            auto* box = qobject_cast<QMessageBox*>(&shown);
                            ASSERT_NE(box, nullptr);
                            EXPECT_TRUE(box->text().startsWith("Cannot save \""))
                                << box->text().toStdString();
                            EXPECT_TRUE(box->text().contains("missing/shot.png"));
                            box->accept();
                        },
                        [](QWidget& shown) { qobject_cast<QDialog*>(&shown)->reject(); }});
    SavePicture(view);
    SavePicture(view);
    EXPECT_TRUE(script.Done());
    // Neither the failure nor the cancel may leave a file behind, not even an empty one.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{"Pelmar.txt"});
}

TEST_F(PictureTest, TheSuffixChoosesTheFormatAndAnyOtherIsRefused) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray svg = "<?xml version=\"1.0\"?><svg/>";
    struct Case {
        const char* name;
        QByteArray starts;  // the format's signature; empty when refused
    };
    // Suffixes count in any letter case, and the first bytes written prove the format. A name
    // without a suffix is refused like an unknown one.
    for (const Case& c : {Case{"pic.png", "\x89PNG"}, Case{"pic.JPG", "\xFF\xD8\xFF"},
                          Case{"pic.jpeg", "\xFF\xD8\xFF"}, Case{"pic.Svg", "<?xml"},
                          Case{"pic.gif", {}}, Case{"pic", {}}}) {
        // The leading :: picks the free function. Without it the name would mean the fixture's own
        // SavePicture, which takes a view.
        const QString failure = ::SavePicture(c.name, image, svg);
        QFile saved(c.name);
        if (c.starts.isEmpty()) {
            EXPECT_EQ(failure,
                      "the name must end in the suffix of a picture format: PNG (.png), "
                      "SVG (.svg) or JPEG (.jpg, .jpeg)");
            EXPECT_FALSE(saved.exists()) << c.name;
            continue;
        }
        EXPECT_TRUE(failure.isEmpty()) << c.name << ": " << failure.toStdString();
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(saved.readAll().startsWith(c.starts)) << c.name;
    }
}

TEST_F(PictureTest, AZoomedPictureIsDrawnLargerAndThePointerMapsBackToIt) {
    TestView view;
    Open(view, ShownText440());
    const CPlacedWord& word = *view.Lines()[5][6];
    // A copy made before the zoom, to compare the word's place with afterwards.
    const CRect rect = word.GetRect();
    view.SetZoom(2);
    view.resize(1280, 960);
    view.RedrawWindow();
    ASSERT_EQ(view.Picture()->size(), QSize(1280, 960));
    // The word's right and bottom lie just outside it, while QRect takes the last pixel inside,
    // hence the - 1 after doubling.
    EXPECT_TRUE(InkIn(*view.Picture(), QRect(QPoint(rect.left * 2, rect.top * 2),
                                             QPoint(rect.right * 2 - 1, rect.bottom * 2 - 1))));
    // The same word, laid out as before, measured as before.
    EXPECT_EQ(word.GetRect(), rect);

    // Halved, this is right - 1 and bottom - 1, the last unit inside the word.
    MovePointer(view, {rect.right * 2 - 2, rect.bottom * 2 - 2});
    EXPECT_EQ(view.Hovered(), &word);
    // Beside the word in picture units. In window pixels it stands for about half of that, which
    // is somewhere else in the picture.
    MovePointer(view, {rect.right + 1, (rect.top + rect.bottom) / 2});
    EXPECT_NE(view.Hovered(), &word) << "window pixels are not picture units";
}

TEST_F(PictureTest, FittedThePictureIsCentredOnWhiteAndWordsStayInside) {
    TestView view;
    Open(view, ShownText440());
    // The strip that shows where the page stands below.
    view.resize(1000, 480 + CPelmarShuffleView::STRIP_HEIGHT);
    view.SetFitToWindow(true);
    const CPictureGeometry geometry = view.Geometry();
    // 1000 / 640 would allow more, but the height left above the strip is 480, so the scale is 1.
    // The 360 columns left over are shared, 180 on each side.
    EXPECT_EQ(geometry.Scale(), 1);
    EXPECT_EQ(geometry.ToWindow(CPoint{0, 0}), QPoint(180, 0));

    // A word slid past the picture's right edge is not drawn in the white beside it.
    CPlacedWord& last = *view.Lines()[2].back();
    // The picture ends at 640, so a word starting at 630 has to be cut off after ten columns.
    last.m_x = 630;
    // The pointer is given in window pixels, so the left margin of 180 is added to the picture's
    // x.
    MovePointer(view, {Middle(*view.Lines()[2][0]).x + 180, Middle(*view.Lines()[2][0]).y});
    EXPECT_EQ(view.HoverLine(), 2);
    QTest::keyClick(&view, Qt::Key_Space);
    view.RedrawWindow();
    const QImage& picture = *view.Picture();
    // Part of the word must show in the last ten columns, or white margins would prove nothing
    // about the cut.
    EXPECT_TRUE(InkIn(picture, QRect(180 + 630, 20, 10, 40)));
    for (const QRect& margin : {QRect(0, 0, 180, 480), QRect(820, 0, 180, 480)}) {
        for (int y = margin.top(); y <= margin.bottom(); ++y) {
            for (int x = margin.left(); x <= margin.right(); ++x) {
                // ASSERT stops at the first wrong pixel. Each margin has 86,400, and EXPECT would
                // report them one by one.
                ASSERT_EQ(picture.pixel(x, y), kWhite) << x << ", " << y;
            }
        }
    }
}

TEST(PictureGeometryTest, FitsTheLargestScaleAndMapsBothWays) {
    struct Case {
        QSize window;
        double scale;
        QPoint origin;
    };
    // The smaller ratio wins and the rest is halved. For 1920 by 1080 the ratios are 3 and 2.25;
    // the picture is then 1440 wide, and (1920 - 1440) / 2 = 240. For 800 by 900 the scale is
    // 1.25, the height 600, and 150 are left above.
    for (const Case& c : {Case{{640, 480}, 1, {0, 0}}, Case{{1920, 1080}, 2.25, {240, 0}},
                          Case{{1024, 768}, 1.6, {0, 0}}, Case{{800, 900}, 1.25, {0, 150}}}) {
        const CPictureGeometry geometry = CPictureGeometry::Fitted(c.window);
        EXPECT_DOUBLE_EQ(geometry.Scale(), c.scale);
        EXPECT_EQ(geometry.ToWindow(CPoint{0, 0}), c.origin);
        EXPECT_EQ(geometry.ToPicture(c.origin), (CPoint{0, 0}));
        // One pixel before the origin must fall outside the picture. That needs rounding down: at
        // 2.25 it is -0.44, which cutting off the fraction would turn into 0, a unit inside.
        EXPECT_EQ(geometry.ToPicture(c.origin - QPoint(1, 1)), (CPoint{-1, -1}));
        EXPECT_EQ(geometry.WindowRect(c.window).right >= PICTURE_WIDTH, true);
    }
    const CPictureGeometry zoomed = CPictureGeometry::Zoomed(2.5);
    // 1599 / 2.5 = 639.6 and 1199 / 2.5 = 479.6, so the last window pixel falls on the last unit
    // and not one past it.
    EXPECT_EQ(zoomed.ToPicture({1599, 1199}), (CPoint{639, 479}));
    // 640 by 480 at 2.5 is exactly 1600 by 1200, so no margin is left and none of zero width is
    // listed.
    EXPECT_TRUE(zoomed.Margins({1600, 1200}).empty());
    // One margin to the left and one to the right, as the height fits exactly.
    EXPECT_EQ(CPictureGeometry::Fitted({1000, 480}).Margins({1000, 480}).size(), 2u);
}

}  // namespace
