// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/ExplorerFixture.h"
#include "view/Commands.h"

namespace {

// Checks that a second text can join the one shown and leave it again: by command, by a drop with
// Ctrl held, and in the colours it is drawn in. Each test writes two.txt, opens a first text, adds
// the second and waits until the view has taken it up before looking at anything. Pages makes a
// text long enough to turn pages in, and PixelsOf cuts one word out of the picture so that its
// colours can be judged alone.
class AddedTextsTest : public ExplorerTest {
protected:
    // A text of many pages, whose words are the letters a to g paired.
    static std::string Pages(int words) {
        // The two remainders repeat together after 21 words: 0 gives aa, 1 gives bb, 3 gives da,
        // 15 gives ba. No word zz can come up, so the tests can tell an added text by it.
        std::string text;
        for (int i = 0; i < words; ++i) {
            text +=
                std::string{static_cast<char>('a' + i % 7), static_cast<char>('a' + i % 3)} + ' ';
        }
        return text;
    }

    // The device pixels of the view's picture under a word's cell.
    static QList<QRgb> PixelsOf(const QImage& picture, const CPlacedWord& word) {
        const CRect rect = word.GetRect();
        // The word's cell is in the view's units and the picture in device pixels: at a ratio of
        // 1.5 a left edge of 10 becomes column 15.
        const double ratio = picture.devicePixelRatio();
        QList<QRgb> pixels;
        for (int y = static_cast<int>(rect.top * ratio); y < static_cast<int>(rect.bottom * ratio);
             ++y) {
            for (int x = static_cast<int>(rect.left * ratio);
                 x < static_cast<int>(rect.right * ratio); ++x) {
                // A cell may reach past the picture's edge, where there is no pixel to read.
                if (picture.valid(x, y)) {
                    pixels << picture.pixel(x, y);
                }
            }
        }
        return pixels;
    }
};

TEST_F(AddedTextsTest, AnAddedTextKeepsThePageAndIsNamedUntilItIsTakenAway) {
    WriteFile("two.txt", "aa ba zz");
    TestView view;
    Open(view, Pages(2000));
    view.ShowPage(2);
    const std::vector<std::uint32_t> pages(view.Exploration().Sequence().begin(),
                                           view.Exploration().Sequence().end());

    ASSERT_TRUE(AddAndWait(view, "two.txt"));
    EXPECT_EQ(view.Exploration().Paths().size(), 2u);
    EXPECT_EQ(view.Exploration().Page(), 2) << "the page stays";
    // The whole sequence is compared, not just its length: adding a text must not reshuffle or
    // extend what is paged through.
    EXPECT_EQ(std::vector<std::uint32_t>(view.Exploration().Sequence().begin(),
                                         view.Exploration().Sequence().end()),
              pages);
    // Only two.txt holds zz, so finding it shows that the added words were counted.
    EXPECT_NE(view.Words().FindEntry("zz"), nullptr);
    EXPECT_TRUE(view.windowTitle().contains("Pelmar.txt + two.txt"))
        << view.windowTitle().toStdString();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(
        accessible->text(QAccessible::Description).startsWith("Texts: Pelmar.txt + two.txt. "));

    view.SendCommand(ID_FILE_REMOVE_ADDED);
    WaitForLoad(view);
    EXPECT_EQ(view.Exploration().Paths().size(), 1u);
    EXPECT_EQ(view.Words().FindEntry("zz"), nullptr);
    EXPECT_EQ(view.Exploration().Page(), 2);
    EXPECT_FALSE(view.windowTitle().contains("two.txt")) << view.windowTitle().toStdString();
    EXPECT_FALSE(accessible->text(QAccessible::Description).startsWith("Texts:"));
}

TEST_F(AddedTextsTest, AFileDroppedWithCtrlHeldIsAdded) {
    WriteFile("two.txt", "shown added");
    TestView view;
    Open(view, "the shown text");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_dir.path() + "/two.txt")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::ControlModifier);
    QApplication::sendEvent(&view, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(&view, &drop);
    // The drop does not hand back a result, so the test waits for the second path to appear.
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.Exploration().Paths().size() == 2; }));
    // Once in each text, 1 + 1.
    EXPECT_EQ(view.Words().FindEntry("shown")->Count(), 2u);
    EXPECT_EQ(view.Lines()[0].size(), 3u) << "the first text's page";
}

TEST_F(AddedTextsTest, ANeighbourOfAnAddedTextIsDrawnInItsColourAndFadesOnAGreyLine) {
    WriteFile("two.txt", "aa cc");
    TestView view;
    // Twenty words a line: gg and hh stand on the second.
    std::string text = "xx aa bb ";
    // Three words and these 17 fill the first line's twenty.
    for (int word = 0; word < 17; ++word) {
        text += "ff ";
    }
    Open(view, text + "gg hh");
    ASSERT_TRUE(AddAndWait(view, "two.txt"));
    MovePointer(view, Middle(*view.Lines()[0][1]));
    ASSERT_EQ(view.HoverLine(), 0);
    const CPlacedWord& right = *view.Lines()[0][2];
    // After aa the first text has bb and two.txt has cc, so cc can only have come from the added
    // text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return right.m_pEntry->Text() == "cc"; }));
    // Held, the line keeps cc while its pixels are read.
    view.SendCommand(ID_VIEW_HOLD);
    view.repaint();
    const auto vermillion = [](QRgb pixel) {
        return qRed(pixel) > 180 && qGreen(pixel) < 150 && qBlue(pixel) < 100;
    };
    const auto dark = [](QRgb pixel) { return qRed(pixel) < 100; };
    QList<QRgb> pixels = PixelsOf(*view.Picture(), right);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), vermillion));
    // Not one dark pixel: the whole word is in the added text's colour, not just a part of it.
    EXPECT_FALSE(std::any_of(pixels.begin(), pixels.end(), dark));
    pixels = PixelsOf(*view.Picture(), *view.Lines()[0][0]);
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), dark)) << "xx aa: the first text's";

    // Another line hovered greys this one: the hue fades with it.
    MovePointer(view, Middle(*view.Lines()[1][0]));
    ASSERT_EQ(view.HoverLine(), 1);
    view.repaint();
    pixels = PixelsOf(*view.Picture(), right);
    EXPECT_FALSE(std::any_of(pixels.begin(), pixels.end(), vermillion));
    // A neutral grey has equal red and blue and fails the first condition; the full hue has too
    // little blue and fails the second.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](QRgb pixel) {
        return qRed(pixel) > qBlue(pixel) + 20 && qBlue(pixel) > 150;
    })) << "a light vermillion";
}

}  // namespace
