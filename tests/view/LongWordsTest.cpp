// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <vector>

#include "platform/QtFont.h"
#include "support/ExplorerFixture.h"
#include "support/GeneratedText.h"
#include "support/TextPixels.h"

namespace {

// Words far wider than the window, checked pixel by pixel at the device-pixel ratio the
// tests run at, against Qt's own drawing of all of them.
class LongWordsTest : public ExplorerTest {
protected:
    // text, the whole of word's or a part of it from its start, drawn where word stands,
    // black on image.
    static void DrawByQt(TestView& view, QImage& image, const CPlacedWord& word,
                         const QString& text) {
        CFont font;
        font.CreatePointFont(word.m_pEntry->GetPointSize() * 10, word.m_pEntry->Face(),
                             *view.GetDC());
        QPainter painter(&image);
        DrawLikeQt(painter, ToQFont(font), QPointF(word.GetRect().left, word.m_y), text);
    }
    static QImage White(const QImage& like) {
        QImage image(like.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(like.devicePixelRatio());
        image.fill(Qt::white);
        return image;
    }
    static void ExpectQtsPixels(const QImage& picture, const QImage& reference) {
        const CPixelDifference difference = ComparePixels(picture, reference);
        EXPECT_GT(difference.ink, 50);
        EXPECT_LE(difference.differing,
                  picture.devicePixelRatio() == 1 ? 0 : difference.ink / 200 + 2)
            << "ink " << difference.ink;
    }
};

// Slid towards its start, as a reshuffle slides the words before the hovered one, a
// long word's end shows where Qt would draw it, and the words after it keep their
// places from its measured width, in either direction of reading.
TEST_F(LongWordsTest, AWordSlidTowardsItsStartEndsWhereTheWordsAfterItBegin) {
    struct Case {
        std::string word;
        std::string after;
        EWordRule rule;
    };
    const Case cases[] = {
        {VariedLetters(3000, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                              "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"}),
         " tail end", EWordRule::Bytes},
        {VariedLetters(1500, {"\xD7\x90", "\xD7\x91", "\xD7\x92", "\xD7\x93", "\xD7\x94",
                              "\xD7\xA9", "\xD7\x9C", "\xD7\x9D"}),
         " \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA1\xD7\xA4\xD7\xA8", EWordRule::Unicode},
    };
    for (const Case& c : cases) {
        TestView view;
        view.SetWordRule(c.rule);
        Open(view, c.word + c.after);
        const auto& line = view.Lines()[0];
        ASSERT_EQ(line.size(), 3u);
        ASSERT_EQ(line[0]->m_pEntry->Text(), c.word);
        const int width = line[0]->m_pEntry->GetWidth();
        for (const int x : {-(width - 300), -(width - 20), -width - 3}) {
            SCOPED_TRACE(testing::Message() << c.word.size() << " bytes at " << x);
            line[0]->m_x = x;
            for (std::size_t i = 1; i < line.size(); ++i) {
                line[i]->m_x = line[i - 1]->m_x + line[i - 1]->m_pEntry->GetWidth() + WORD_GAP;
            }
            const QImage picture = view.grab().toImage();
            QImage reference = White(picture);
            for (const auto& word : line) {
                DrawByQt(view, reference, *word, QString::fromUtf8(word->m_pEntry->Text()));
            }
            ExpectQtsPixels(picture, reference);
        }
    }
}

// A text of one word of a megabyte shows at once what a line holds of it: its first
// letters, as Qt draws them.
TEST_F(LongWordsTest, AWordOfAMegabyteShowsItsFirstLetters) {
    struct Case {
        std::string letter;
        EWordRule rule;
    };
    for (const Case& c : {Case{"a", EWordRule::Bytes}, Case{"\xC3\xA9", EWordRule::Unicode}}) {
        std::string word;
        for (int i = 0; i < 1'000'000 / static_cast<int>(c.letter.size()); ++i) {
            word += c.letter;
        }
        TestView view;
        view.SetWordRule(c.rule);
        Open(view, word);
        ASSERT_EQ(view.Lines()[0].size(), 1u);
        const CPlacedWord& shown = *view.Lines()[0][0];
        const QImage picture = view.grab().toImage();
        QImage reference = White(picture);
        // 150 letters reach past the window's right edge.
        DrawByQt(view, reference, shown, QString::fromUtf8(word.substr(0, 150 * c.letter.size())));
        ExpectQtsPixels(picture, reference);
    }
}

}  // namespace
