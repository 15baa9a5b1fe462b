// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/FontTextMap.h"
#include "platform/LongText.h"
#include "platform/QtFont.h"
#include "platform/QtSurface.h"
#include "support/GeneratedText.h"
#include "support/TextPixels.h"

namespace {

const std::vector<std::string> kLatin = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                         "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                         "s", "t", "u", "v", "w", "x", "y", "z", "W"};
const std::vector<std::string> kAccented = {"\xC3\xA9", "\xC3\xA0", "\xC3\xB1", "\xC5\x93"};
const std::vector<std::string> kHebrew = {"\xD7\x90", "\xD7\x91", "\xD7\x92", "\xD7\x93",
                                          "\xD7\x94", "\xD7\xA9", "\xD7\x9C", "\xD7\x9D"};

// A picture of 640 x 60 logical pixels at a device-pixel ratio.
QImage Canvas(qreal ratio) {
    return WindowImage({640, 60}, ratio);
}

CFont PointFont(int tenths, const CDC& dc) {
    CFont font;
    font.CreatePointFont(tenths, "Arial", dc);
    return font;
}

TEST(LongTextTest, ALongWordIsAsWideAsItsCharactersAdvancesAddUpTo) {
    QImage image = Canvas(1);
    CDC dc(std::make_unique<CQtSurface>(image));
    for (int tenths : {100, 300}) {
        const CFont font = PointFont(tenths, dc);
        dc.SelectObject(font);
        const QFontMetricsF metrics(ToQFont(font));
        for (const std::string& word :
             {std::string(10'000, 'a'), VariedLetters(5000, kLatin), VariedLetters(3000, kAccented),
              VariedLetters(2000, {"\xE5\xAD\x97", "\xE4\xB8\x80"}),
              VariedLetters(1500, kHebrew)}) {
            const QString text = QString::fromUtf8(word);
            qreal sum = 0;
            for (QChar c : text) {
                sum += metrics.horizontalAdvance(c);
            }
            const CSize extent = dc.GetTextExtent(word);
            EXPECT_EQ(extent.cx, qRound(sum)) << word.size() << " bytes at " << tenths;
            EXPECT_EQ(extent.cy, QFontMetrics(ToQFont(font)).height());
        }
    }
}

// Either side of where words stop being laid out whole, ASCII words measure as Qt
// lays them out.
TEST(LongTextTest, AsciiWordsNearTheLengthWhereMeasuringChangesMeasureAsQtLaysThemOut) {
    QImage image = Canvas(1);
    CDC dc(std::make_unique<CQtSurface>(image));
    for (int tenths : {100, 180, 720}) {
        const CFont font = PointFont(tenths, dc);
        dc.SelectObject(font);
        const QFontMetrics metrics(ToQFont(font));
        for (std::size_t size = CLongText::kMinBytes - 2; size < CLongText::kMinBytes + 200;
             size += 37) {
            const std::string word = VariedLetters(static_cast<int>(size), kLatin);
            EXPECT_EQ(dc.GetTextExtent(word).cx, metrics.horizontalAdvance(QString::fromUtf8(word)))
                << size << " bytes at " << tenths;
        }
    }
}

// A character's ink counts wherever in a long word it stands: a Balinese letter in its
// middle, from a face taller than the word's, reaches far above the cell, as alone.
TEST(LongTextTest, ALongWordsOverhangCoversTheInkOfEachOfItsCharacters) {
    QImage image = Canvas(1);
    CDC dc(std::make_unique<CQtSurface>(image));
    dc.SelectObject(PointFont(200, dc));
    const std::string tall = "\xE1\xAC\x8D";
    const std::string word = std::string(2000, 'a') + tall + std::string(2000, 'a');
    ASSERT_TRUE(CLongText::IsLong(word));
    ASSERT_GT(dc.GetTextOverhang(tall), dc.GetTextOverhang("aaaa") + 5);
    EXPECT_GE(dc.GetTextOverhang(word), dc.GetTextOverhang(tall));
}

class LongTextDrawingTest : public ::testing::TestWithParam<qreal> {};

// A long word drawn at places from its start to past its end, also clipped to a part
// of the picture, leaves the pixels of all of it drawn there: from its start, from
// marks of its ruler, and from its end when it reads from right to left.
TEST_P(LongTextDrawingTest, ALongWordDrawnAnywhereLeavesThePixelsOfAWholeDraw) {
    const qreal ratio = GetParam();
    // Scaled, the reference fills the outline of every letter, which takes long; the
    // marks are gone over alike at every scale, so a fifth as many letters serve there.
    const int letters = ratio == 1 ? 5 : 1;
    for (const std::string& word :
         {VariedLetters(4000 * letters, kLatin), VariedLetters(1000 * letters, kAccented),
          VariedLetters(600 * letters, kHebrew)}) {
        for (int tenths : {100, 300}) {
            QImage image = Canvas(ratio);
            QPainter painter(&image);
            CDC dc(std::make_unique<CQtSurface>(image, &painter));
            dc.SetBkMode(TRANSPARENT);
            const CFont font = PointFont(tenths, dc);
            dc.SelectObject(font);
            const CTextRuler ruler = dc.GetTextRuler(word);
            ASSERT_FALSE(ruler.empty());
            const int width = dc.GetTextExtent(word).cx;
            const QFont qfont = ToQFont(font);
            const int ascent = QFontMetrics(qfont).ascent();
            for (const int x : {0, 5, -1234, -width / 2, 320 - width, 600 - width, -width - 3}) {
                for (const bool clipped : {false, true}) {
                    SCOPED_TRACE(testing::Message() << word.size() << " bytes at " << tenths
                                                    << ", x " << x << (clipped ? ", clipped" : ""));
                    const QRect clip(100, 0, 250, 60);
                    image.fill(Qt::white);
                    painter.setClipRect(clip);
                    painter.setClipping(clipped);
                    dc.TextOut(x, 10, word, ruler);

                    QImage reference = Canvas(ratio);
                    QPainter qt(&reference);
                    qt.setClipRect(clip);
                    qt.setClipping(clipped);
                    DrawLikeQt(qt, qfont, QPointF(x, 10 + ascent), QString::fromUtf8(word));
                    qt.end();
                    const CPixelDifference difference = ComparePixels(image, reference);
                    EXPECT_LE(difference.differing, ratio == 1 ? 0 : difference.ink / 200 + 2)
                        << "ink " << difference.ink;
                    EXPECT_EQ(difference.ink == 0, x == -width - 3);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, LongTextDrawingTest, ::testing::Values(1.0, 2.0));

// The texts kept for drawing start afresh past a number of bytes as well as of texts,
// so parts of long words cannot pile up.
TEST(LongTextTest, DrawingCachesStartAfreshPastTheirBytes) {
    QImage image = Canvas(1);
    CDC dc(std::make_unique<CQtSurface>(image));
    const CFont font = PointFont(100, dc);
    CFontTextMap<int> map(100, 10);
    EXPECT_TRUE(map.Find(font, "abcdef").made);
    EXPECT_FALSE(map.Find(font, "abcdef").made);
    EXPECT_TRUE(map.Find(font, "ghij").made);
    EXPECT_TRUE(map.Find(font, "k").made);  // 11 bytes: all start afresh
    EXPECT_TRUE(map.Find(font, "abcdef").made);
}

}  // namespace
