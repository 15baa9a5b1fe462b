// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>

#include "explore/ShownText.h"
#include "support/ExplorerFixture.h"
#include "support/ModalScript.h"

namespace {

// A Hebrew line, then an Arabic one whose letters join, then a short Hebrew line with
// English inside it.
std::string RightToLeftText() {
    const char* hebrew[] = {"שלום", "עולם", "ומה", "שלומך", "היום", "בבוקר", "ספר", "אור"};
    const char* arabic[] = {"مرحبا", "بالعالم", "كيف", "حالك", "اليوم", "كتاب", "نور", "بيت"};
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += std::string(hebrew[i % 8]) + ' ';
    }
    for (int i = 0; i < 20; ++i) {
        text += std::string(arabic[i % 8]) + ' ';
    }
    return text + "ספר the sky is clear אור";
}

class RightToLeftViewTest : public ExplorerTest {
protected:
    // The word rule has to be set before the text is opened: the byte rule takes the letters A to
    // Z for words and would find none in the Hebrew and Arabic lines. The window is then waited
    // for, so that the keys and pointer moves that follow meet an active one.
    void OpenRightToLeft(TestView& view) {
        view.SetWordRule(EWordRule::Unicode);
        Open(view, RightToLeftText());
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    // Both numbers count from 0 in reading order, so index 0 of a right-to-left line is its
    // rightmost word. The view keeps ownership; the pointer is for comparing while the lines stand
    // still, and the caller must stay within the line's length.
    static const CPlacedWord* Word(const TestView& view, int line, int index) {
        return view.Lines()[line][static_cast<std::size_t>(index)].get();
    }
    // Whether a word of the lines other than word lies under point.
    static bool OthersAt(const TestView& view, const CPlacedWord* word, CPoint point) {
        // Goes through every line, not just the word's own, because a neighbouring line's
        // rectangle may reach over the point too.
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& other : view.Lines()[line]) {
                if (other.get() != word && other->HitTest(point)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(RightToLeftViewTest, APointerOnTheInkOfEachDrawnWordHoversThatWord) {
    TestView view;
    OpenRightToLeft(view);
    QTest::keyClick(&view, Qt::Key_Space);  // held: the words stay where they are
    const QImage image = view.grab().toImage();
    // The image counts device pixels while word rectangles and pointer positions are in the view's
    // own units. With a ratio of 2, x = 100 in the view is column 200 in the image.
    const qreal ratio = image.devicePixelRatio();
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(Word(view, line, 0)->GetRect().right, 640) << "from the right edge";
        for (const auto& word : view.Lines()[line]) {
            const CRect rect = word->GetRect();
            if (rect.left < 0) {
                continue;  // beyond the left edge
            }
            SCOPED_TRACE(word->m_pEntry->Text());
            // The first ink in the word's rectangle where no other word lies.
            std::optional<CPoint> ink;
            // Scans row by row from the top; the test of ink in both loop conditions ends the
            // search at the first hit.
            for (int y = rect.top; y < rect.bottom && !ink; ++y) {
                for (int x = rect.left; x < rect.right && !ink; ++x) {
                    const QPoint device(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
                    // A red value below 128 counts as ink, so the search relies on dark letters on
                    // a light ground. The bounds are checked first because a rectangle may reach
                    // outside the image, where no pixel can be read.
                    if (image.rect().contains(device) && qRed(image.pixel(device)) < 128 &&
                        !OthersAt(view, word.get(), {x, y})) {
                        ink = CPoint{x, y};
                    }
                }
            }
            ASSERT_TRUE(ink.has_value()) << "the word is drawn in its rectangle";
            MovePointer(view, *ink);
            EXPECT_EQ(view.Hovered(), word.get());
            EXPECT_EQ(view.HoverLine(), line);
        }
    }
}

TEST_F(RightToLeftViewTest, KeysTheMenuAndCopyFollowTheLinesFromRightToLeft) {
    TestView view;
    OpenRightToLeft(view);
    QTest::keyClick(&view, Qt::Key_Space);
    // With nothing hovered yet, an arrow key has no word to start from and enters at the first one
    // in reading order.
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.Hovered(), Word(view, 0, 0)) << "nothing hovered: the line's first word";
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.Hovered(), Word(view, 0, 1)) << "drawn left of the first";
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.Hovered(), Word(view, 0, 0));
    QTest::keyClick(&view, Qt::Key_End);
    const CRect last = view.Hovered()->GetRect();
    EXPECT_GT(last.right, 0);
    // m_pRight is the next word in reading order, which in this line is drawn further to the left.
    // End must therefore stop at a word that still shows while the one after it lies wholly beyond
    // x = 0.
    ASSERT_NE(view.Hovered()->m_pRight, nullptr) << "the line runs past the left edge";
    EXPECT_LE(view.Hovered()->m_pRight->GetRect().right, 0) << "the last word seen";

    // The keyboard's menu opens at the hovered word, where it is drawn: from it, or
    // moved or turned leftwards where the screen ends, over it still.
    const auto expectMenuAtHovered = [&view] {
        const CRect word = view.Hovered()->GetRect();
        // Filled in by the script while the menu is open and read after the key press has
        // returned.
        QRect shownAt;
        ModalScript script({[&](QWidget& shown) {
            // A popup's position is in screen coordinates, so it is mapped into the view's before
            // being compared with the word.
            shownAt = QRect(view.mapFromGlobal(shown.pos()), shown.size());
            shown.close();
        }});
        QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(script.Done());
        // Checks that the two spans overlap. QRect::right() is the last column inside, hence >=,
        // while the word's right is one past its end, hence <. A word cut off by the left edge
        // counts from 0: for one from -10 to 30, the menu must start before 30 and reach at least
        // 0.
        EXPECT_TRUE(shownAt.left() < word.right && shownAt.right() >= std::max(word.left, 0))
            << shownAt.left() << " to " << shownAt.right() << ", the word " << word.left << " to "
            << word.right;
    };
    expectMenuAtHovered();
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.Hovered(), Word(view, 0, 0));
    expectMenuAtHovered();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.Hovered(), Word(view, 1, 0)) << "the Arabic line's first word, under it";
    view.SendCommand(ID_EDIT_COPY);  // Ctrl+C, through the frame's accelerators
    // The search for the closing word has to begin at the Arabic line, because the same word also
    // occurs in the Hebrew line before it. Cutting at the space in front of it leaves the twenty
    // Arabic words without a trailing space.
    const std::string arabic = RightToLeftText().substr(RightToLeftText().find("مرحبا"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              arabic.substr(0, arabic.find(" ספר")))
        << "in reading order";

    // Drawn from the left: אור the sky is clear ספר.
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.Hovered(), Word(view, 2, 0));
    // Index 0 is drawn rightmost, and the English run to its left still reads from left to right.
    // Its last word, index 4, is thus the nearest one, and a further step left goes back to index
    // 3.
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.Hovered(), Word(view, 2, 4)) << "clear";
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.Hovered(), Word(view, 2, 3)) << "is";
    // End goes to the last word in reading order, index 5, which is drawn leftmost; one step right
    // of it stands index 1, where the English run begins.
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.Hovered(), Word(view, 2, 5));
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.Hovered(), Word(view, 2, 1)) << "the";
    view.SendCommand(ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ספר the sky is clear אור");
}

TEST_F(RightToLeftViewTest, TheSvgPlacesEachWordWhereThePictureDrawsIt) {
    TestView view;
    OpenRightToLeft(view);
    QTest::keyClick(&view, Qt::Key_Space);
    ModalScript script({[](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        // The name field is looked up by the object name it has in Qt's own file dialog, so the
        // test depends on that dialog being shown and not a native one.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("shot.svg");
        // accept() is protected in QFileDialog but public in QDialog; the call through the base
        // still reaches the override.
        static_cast<QDialog*>(dialog)->accept();
    }});
    QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(script.Done());
    QFile file("shot.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    for (int line = 0; line < 3; ++line) {
        for (const auto& word : view.Lines()[line]) {
            const QString text = QString::fromStdString(word->m_pEntry->GetText());
            SCOPED_TRACE(word->m_pEntry->Text());
            // A text element of the word starts at its left edge, on its baseline.
            const QRegularExpression element(
                R"re(<text[^>]* x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>)re" +
                QRegularExpression::escape(text) + "</text>");
            // A word can occur several times in its line, so the pattern finds an element for each
            // occurrence, and one at the right place is enough. Words beyond the left edge are
            // checked as well, which is why the pattern allows a minus sign.
            bool placed = false;
            for (auto match = element.globalMatch(svg); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                // The left edge may be off by 1 and the baseline by 2, which leaves room for
                // rounding between the drawing and the rectangles.
                placed =
                    placed || (std::abs(found.captured(1).toDouble() - word->GetRect().left) <= 1 &&
                               std::abs(found.captured(2).toDouble() - word->m_y) <= 2);
            }
            EXPECT_TRUE(placed) << "at " << word->GetRect().left << ", " << word->m_y;
        }
    }
}

}  // namespace
