// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LongText.h"

#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <bitset>

#include "platform/CharMetrics.h"
#include "platform/QtFont.h"

namespace {
// A text is gone over a slice at a time: an ASCII slice byte by byte, any other laid
// out in Qt's UTF-16 to find its grapheme clusters.
constexpr std::size_t kSliceBytes = 4096;
// Drawing a part goes over at most this much of the text before it.
constexpr std::size_t kMarkBytes = 4096;

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes units take in UTF-8.
std::size_t Utf8Length(QStringView units) {
    std::size_t bytes = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < units.size() &&
                   QChar::isLowSurrogate(units[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}
}  // namespace

template <class Visit>
void CLongText::ForEachChar(std::size_t from, Visit visit) const {
    const auto byteByByte = [&visit](std::size_t begin, std::size_t end) {
        for (std::size_t byte = begin; byte < end; ++byte) {
            if (!visit(byte, byte + 1)) {
                return false;
            }
        }
        return true;
    };
    std::size_t at = from;
    while (at < m_text.size()) {
        std::size_t end = std::min(m_text.size(), at + kSliceBytes);
        while (end > at + 1 && end < m_text.size() && IsContinuation(m_text[end])) {
            --end;
        }
        const std::string_view slice = m_text.substr(at, end - at);
        const QString units = IsAscii(slice) ? QString() : ToQString(slice);
        // An ASCII byte is a character; so is each byte of what is not UTF-8.
        if (units.isNull() || Utf8Length(units) != slice.size()) {
            if (!byteByByte(at, end)) {
                return;
            }
            at = end;
            continue;
        }
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, units);
        qsizetype unit = 0;
        for (qsizetype next = clusters.toNextBoundary(); next > 0;
             next = clusters.toNextBoundary()) {
            // The slice's last character may go on in the next, unless it is all there is.
            if (next == units.size() && end < m_text.size() && unit > 0) {
                break;
            }
            const std::size_t bytes = Utf8Length(QStringView(units).sliced(unit, next - unit));
            if (!visit(at, at + bytes)) {
                return;
            }
            at += bytes;
            unit = next;
        }
    }
}

std::int64_t CLongText::Advance() const {
    std::int64_t advance = 0;
    ForEachChar(0, [&](std::size_t begin, std::size_t end) {
        advance += m_chars.Advance(m_text.substr(begin, end - begin));
        return true;
    });
    return advance;
}

CTextRuler CLongText::Ruler() const {
    CTextRuler ruler;
    std::int64_t advance = 0;
    std::size_t nextMark = 0;
    ForEachChar(0, [&](std::size_t begin, std::size_t end) {
        if (begin >= nextMark) {
            ruler.Add({begin, advance});
            nextMark = begin + kMarkBytes;
        }
        advance += m_chars.Advance(m_text.substr(begin, end - begin));
        return true;
    });
    ruler.Add({m_text.size(), advance});
    return ruler;
}

CLongText::Inked CLongText::Ink() const {
    // Each character stands within the text's advance: its ink reaches no further left
    // than its own box does from its origin, and no further right past the text's end
    // than its box does past its own advance.
    qreal left = 0, top = 0, pastEnd = 0, bottom = 0;
    bool inked = false;
    const auto add = [&](std::string_view character) {
        const QRectF ink = m_chars.Ink(character);
        if (ink.isEmpty()) {
            return;
        }
        const qreal past = ink.right() - static_cast<qreal>(m_chars.Advance(character)) / 64;
        left = inked ? std::min(left, ink.left()) : ink.left();
        top = inked ? std::min(top, ink.top()) : ink.top();
        pastEnd = inked ? std::max(pastEnd, past) : past;
        bottom = inked ? std::max(bottom, ink.bottom()) : ink.bottom();
        inked = true;
    };
    // ASCII, most of a long word as a rule, is added once a letter.
    std::bitset<0x80> ascii;
    std::int64_t advance = 0;
    ForEachChar(0, [&](std::size_t begin, std::size_t end) {
        const std::string_view character = m_text.substr(begin, end - begin);
        advance += m_chars.Advance(character);
        if (const auto byte = static_cast<unsigned char>(character[0]);
            character.size() == 1 && byte < ascii.size()) {
            ascii.set(byte);
        } else {
            add(character);
        }
        return true;
    });
    for (std::size_t byte = 0; byte < ascii.size(); ++byte) {
        if (ascii.test(byte)) {
            const char character = static_cast<char>(byte);
            add(std::string_view(&character, 1));
        }
    }
    return {inked ? QRectF(QPointF(left, top),
                           QPointF(static_cast<qreal>(advance) / 64 + pastEnd, bottom))
                  : QRectF(),
            advance};
}

bool CLongText::RightToLeft() const {
    return ToQString(m_text.substr(0, kSliceBytes)).isRightToLeft();
}

CLongText::Part CLongText::Between(const CTextRuler& ruler, std::int64_t from,
                                   std::int64_t to) const {
    const CTextRuler::Mark mark = ruler.Before(from);
    std::int64_t advance = mark.advance;
    Part part{m_text.size(), m_text.size(), advance, 0};
    bool started = false;
    ForEachChar(mark.byte, [&](std::size_t begin, std::size_t end) {
        if (advance >= to) {
            return false;
        }
        const std::int64_t next = advance + m_chars.Advance(m_text.substr(begin, end - begin));
        if (next > from) {
            if (!started) {
                part = {begin, begin, advance, 0};
                started = true;
            }
            part.end = end;
            part.width = next - part.advance;
        }
        advance = next;
        return true;
    });
    return part;
}
