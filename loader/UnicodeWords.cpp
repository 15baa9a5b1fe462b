// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/UnicodeWords.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "loader/TextEncoding.h"

namespace {

void Check(UErrorCode status) {
    if (status == U_MEMORY_ALLOCATION_ERROR) {
        throw std::bad_alloc();
    }
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode text handling failed: ") +
                                 u_errorName(status));
    }
}

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

constexpr char16_t kEndOfText = 0x1A;

// The byte-order marks that tell a text's encoding.
struct CByteOrderMark {
    const char* encoding;
    std::string_view bytes;
};
constexpr CByteOrderMark kByteOrderMarks[] = {
    {"UTF-8", "\xEF\xBB\xBF"}, {"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", "\xFE\xFF"}};

// What the end-of-text byte 0x1A decodes to in an encoding of single bytes for
// ASCII: U+001A, but for IBM's tables (ICU's Shift_JIS), which exchange it with other
// control codes. Wider encodings keep U+001A.
char16_t EndOfText(UConverter* converter) {
    if (ucnv_getMinCharSize(converter) > 1) {
        return kEndOfText;
    }
    UChar decoded[2] = {};
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = ucnv_toUChars(converter, decoded, 2, "\x1A", 1, &status);
    return U_SUCCESS(status) && length == 1 ? decoded[0] : kEndOfText;
}

// A byte that the encoding has no character for reads as U+FFFD, never as U+001A,
// which some of ICU's converters give and which would end the text.
void SubstituteReplacement(const void* /*context*/, UConverterToUnicodeArgs* args,
                           const char* /*bytes*/, std::int32_t /*length*/,
                           UConverterCallbackReason reason, UErrorCode* status) {
    if (reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) {
        *status = U_ZERO_ERROR;
        const UChar replacement = 0xFFFD;
        ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
    }
}

bool IsWordStatus(std::int32_t status) {
    return status >= UBRK_WORD_LETTER && status < UBRK_WORD_IDEO_LIMIT;
}

bool IsAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// Space and line ends: word break classes WSegSpace, CR, LF and Newline.
bool IsSpaceOrLineEnd(UChar32 c) {
    if (c < 0x80) {
        return c == ' ' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    switch (u_getIntPropertyValue(c, UCHAR_WORD_BREAK)) {
        case U_WB_CR:
        case U_WB_LF:
        case U_WB_NEWLINE:
        case U_WB_WSEGSPACE:
            return true;
        default:
            return false;
    }
}

// Whether the word break rules never join across a boundary after a space or line
// end and before after, so that the text on either side can be cut alone: after
// neither holds to the space (a space) nor attaches to what precedes it.
bool IsSafeAfterSpace(UChar32 after) {
    if (IsSpaceOrLineEnd(after)) {
        return false;
    }
    if (after < 0x80) {
        return true;
    }
    switch (u_getIntPropertyValue(after, UCHAR_WORD_BREAK)) {
        case U_WB_EXTEND:
        case U_WB_FORMAT:
        case U_WB_ZWJ:
            return false;
        default:
            return true;
    }
}

// How the word break rules treat an ASCII character that is no letter, asked of a
// break iterator once: it always stands alone, or stands alone unless between two
// letters (as the full stop does), or it may join what stands beside it (digits, the
// underscore, and whatever ICU counts among the letters).
enum class EAsciiRole : unsigned char { Alone, AloneUnlessBetweenLetters, Joins };

const std::array<EAsciiRole, 0x80>& AsciiRoles() {
    static const std::array<EAsciiRole, 0x80> roles = [] {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::BreakIterator> breaks(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        Check(status);
        // Whether text is cut before and after its middle character.
        const auto alone = [&](const char16_t(&text)[4]) {
            breaks->setText(icu::UnicodeString(text, 3));
            return breaks->isBoundary(1) && breaks->isBoundary(2);
        };
        std::array<EAsciiRole, 0x80> result{};
        for (char16_t c = 0; c < 0x80; ++c) {
            if (IsAsciiLetter(c)) {
                continue;
            }
            if (alone({u'a', c, u'b', 0})) {
                result[c] = EAsciiRole::Alone;
            } else if (alone({u'a', c, u' ', 0}) && alone({u' ', c, u'b', 0})) {
                result[c] = EAsciiRole::AloneUnlessBetweenLetters;
            } else {
                result[c] = EAsciiRole::Joins;
            }
        }
        return result;
    }();
    return roles;
}

// Whether the rules cut piece, which a safe cut begins, into words exactly at its
// runs of ASCII letters: it is ASCII, and no character in it may join letters where
// it stands. A run of letters is then a letter segment, and nothing else is a word.
bool IsPlain(std::u16string_view piece) {
    const std::array<EAsciiRole, 0x80>& roles = AsciiRoles();
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char16_t unit = piece[i];
        if (unit >= 0x80) {
            return false;
        }
        if (IsAsciiLetter(unit)) {
            continue;
        }
        switch (roles[unit]) {
            case EAsciiRole::Alone:
                break;
            case EAsciiRole::AloneUnlessBetweenLetters:
                if (i > 0 && i + 1 < piece.size() && IsAsciiLetter(piece[i - 1]) &&
                    IsAsciiLetter(piece[i + 1])) {
                    return false;
                }
                break;
            case EAsciiRole::Joins:
                return false;
        }
    }
    return true;
}

std::string Finish(icu::UnicodeString word) {
    for (std::int32_t i = 0; i < word.length(); ++i) {
        if (word[i] == u'\u2019' || word[i] == u'\u02BC') {
            word.setCharAt(i, u'\'');
        }
    }
    word.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    Check(status);
    if (!nfc->isNormalized(word, status)) {
        Check(status);
        word = nfc->normalize(word, status);
    }
    Check(status);
    std::string utf8;
    word.toUTF8String(utf8);
    return utf8;
}

}  // namespace

class CUnicodeWordReader::CState {
public:
    CState(ReadBytes read, std::size_t blockSize, std::string encoding)
        : m_read(std::move(read)),
          m_nBlock(std::max<std::size_t>(blockSize, 1)),
          m_bytes(m_nBlock),
          m_strEncoding(std::move(encoding)) {
        UErrorCode status = U_ZERO_ERROR;
        m_pBreaks.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        Check(status);
    }

    bool Next(std::string& word) {
        for (;;) {
            if (m_nPos < m_nIcuEnd) {
                const std::int32_t start = m_nPos;
                m_nPos = m_nIcuBase + m_pBreaks->next();
                if (IsWordStatus(m_pBreaks->getRuleStatus())) {
                    word = UnicodeWord(Slice(start, m_nPos));
                    return true;
                }
            } else if (m_nPos < m_nPlainEnd) {
                if (NextPlainWord(word)) {
                    return true;
                }
            } else if (m_nPos < m_nCut) {
                TakePieces();
            } else if (!Refill()) {
                return false;
            }
        }
    }

private:
    std::u16string_view Slice(std::int32_t begin, std::int32_t end) const {
        return std::u16string_view(m_text).substr(static_cast<std::size_t>(begin),
                                                  static_cast<std::size_t>(end - begin));
    }

    bool SafeCutAt(std::int32_t p) const {
        const auto at = static_cast<std::size_t>(p);
        if (!IsSpaceOrLineEnd(m_text[at - 1])) {
            return false;
        }
        UChar32 after = m_text[at];
        if (U16_IS_LEAD(after)) {
            if (at + 1 == m_text.size()) {
                return false;  // not known yet
            }
            after = U16_GET_SUPPLEMENTARY(after, m_text[at + 1]);
        }
        return IsSafeAfterSpace(after);
    }

    // The next safe cut after from, or the end of what is cut.
    std::int32_t EndOfPiece(std::int32_t from) const {
        for (std::int32_t p = from + 1; p < m_nCut; ++p) {
            if (SafeCutAt(p)) {
                return p;
            }
        }
        return m_nCut;
    }

    // Takes the piece at m_nPos when it is plain, else it and the pieces after it up
    // to the next plain one, for the break iterator.
    void TakePieces() {
        std::int32_t end = EndOfPiece(m_nPos);
        if (IsPlain(Slice(m_nPos, end))) {
            m_nPlainEnd = end;
            return;
        }
        while (end < m_nCut) {
            const std::int32_t next = EndOfPiece(end);
            if (IsPlain(Slice(end, next))) {
                break;
            }
            end = next;
        }
        UErrorCode status = U_ZERO_ERROR;
        m_pUText.reset(
            utext_openUChars(m_pUText.release(), m_text.data() + m_nPos, end - m_nPos, &status));
        Check(status);
        m_pBreaks->setText(m_pUText.get(), status);
        Check(status);
        m_nIcuBase = m_nPos;
        m_nIcuEnd = end;
        m_nPos = m_nIcuBase + m_pBreaks->first();
    }

    // The next run of letters in the plain piece, lower-cased.
    bool NextPlainWord(std::string& word) {
        const auto letter = [this](std::int32_t p) {
            return IsAsciiLetter(m_text[static_cast<std::size_t>(p)]);
        };
        while (m_nPos < m_nPlainEnd && !letter(m_nPos)) {
            ++m_nPos;
        }
        if (m_nPos == m_nPlainEnd) {
            return false;
        }
        const std::int32_t start = m_nPos;
        while (m_nPos < m_nPlainEnd && letter(m_nPos)) {
            ++m_nPos;
        }
        word = UnicodeWord(Slice(start, m_nPos));
        return true;
    }

    // Drops what was cut and decodes more until a stretch can be cut by itself. False
    // at the end of the text.
    bool Refill() {
        m_text.erase(0, static_cast<std::size_t>(m_nCut));
        m_nScanFrom = 1;
        m_nCut = m_nPos = m_nPlainEnd = m_nIcuBase = m_nIcuEnd = 0;
        while (m_nCut == 0) {
            if (m_bEnded) {
                if (m_text.empty()) {
                    return false;
                }
                m_nCut = static_cast<std::int32_t>(m_text.size());
            } else {
                DecodeBlock();
                m_nCut = LastSafeCut();
            }
        }
        return true;
    }

    void DecodeBlock() {
        if (m_pConverter == nullptr) {
            // The byte-order mark decides, else how much of the head is UTF-8.
            m_bytes.resize(std::max(m_bytes.size(), ENCODING_HEAD_BYTES));
            bool whole = false;
            const std::size_t got = ReadHead(m_read, m_bytes.data(), m_nBlock, whole);
            const std::string_view head(m_bytes.data(), got);
            Decode(head.data() + OpenConverter(head, whole), head.data() + got, whole);
            if (whole) {
                m_bEnded = true;
            }
            return;
        }
        const std::size_t got = m_read(m_bytes.data(), m_nBlock);
        Decode(m_bytes.data(), m_bytes.data() + got, got == 0);
        if (got == 0) {
            m_bEnded = true;
        }
    }

    // Opens the converter that the encoding asked for or else the text's head calls
    // for, and returns how many of the head's bytes are a byte-order mark. whole: the
    // head is the whole text.
    std::size_t OpenConverter(std::string_view head, bool whole) {
        std::string name = m_strEncoding;
        std::size_t mark = 0;
        for (const CByteOrderMark& known : kByteOrderMarks) {
            if (head.starts_with(known.bytes) &&
                (name.empty() || ucnv_compareNames(known.encoding, name.c_str()) == 0)) {
                name = known.encoding;
                mark = known.bytes.size();
                break;
            }
        }
        if (name.empty()) {
            const std::string_view told = HeadEncoding(head, whole);
            name = told.empty() ? "UTF-8" : told;
        }
        UErrorCode status = U_ZERO_ERROR;
        m_pConverter.reset(ucnv_open(name.c_str(), &status));
        Check(status);
        ucnv_setToUCallBack(m_pConverter.get(), SubstituteReplacement, nullptr, nullptr, nullptr,
                            &status);
        Check(status);
        m_endOfText = EndOfText(m_pConverter.get());
        return mark;
    }

    // Appends the bytes [begin, end) decoded; flush ends the input, so that an
    // incomplete sequence held back reads as U+FFFD.
    void Decode(const char* begin, const char* end, bool flush) {
        const std::size_t old = m_text.size();
        // A byte makes at most one unit, and what the converter holds back a few more.
        m_text.resize(old + static_cast<std::size_t>(end - begin) + 8);
        char16_t* target = m_text.data() + old;
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(m_pConverter.get(), &target, m_text.data() + m_text.size(), &begin, end,
                       nullptr, flush, &status);
        Check(status);
        m_text.resize(static_cast<std::size_t>(target - m_text.data()));
        if (const std::size_t stop = m_text.find(m_endOfText, old); stop != m_text.npos) {
            m_text.resize(stop);
            m_bEnded = true;
        }
    }

    // The end of the last stretch of m_text that the word break rules cut the same way
    // whatever follows it, or 0 when there is none yet.
    std::int32_t LastSafeCut() {
        if (m_text.size() > static_cast<std::size_t>(INT32_MAX / 2)) {
            throw std::bad_alloc();
        }
        const auto size = static_cast<std::int32_t>(m_text.size());
        for (std::int32_t p = size - 1; p >= m_nScanFrom; --p) {
            if (SafeCutAt(p)) {
                return p;
            }
        }
        // Only the last unit may yet become part of a cut.
        m_nScanFrom = std::max(1, size - 1);
        return 0;
    }

    ReadBytes m_read;
    std::size_t m_nBlock;  // bytes asked for at a time
    std::vector<char> m_bytes;
    std::string m_strEncoding;  // empty: as the text's head says
    char16_t m_endOfText = kEndOfText;
    std::unique_ptr<UConverter, ConverterCloser> m_pConverter;  // once the first bytes came
    std::u16string m_text;                                      // decoded, not yet cut past
    std::int32_t m_nCut = 0;                                    // m_text[0, m_nCut) is cut
    std::int32_t m_nPos = 0;                                    // where the next word is looked for
    std::int32_t m_nPlainEnd = 0;  // the end of the plain piece at m_nPos
    std::int32_t m_nIcuBase = 0;   // the break iterator cuts m_text[m_nIcuBase, m_nIcuEnd)
    std::int32_t m_nIcuEnd = 0;
    std::int32_t m_nScanFrom = 1;  // no safe cut in m_text before this
    bool m_bEnded = false;         // all of the text is in m_text
    std::unique_ptr<icu::BreakIterator> m_pBreaks;
    std::unique_ptr<UText, UTextCloser> m_pUText;
};

CUnicodeWordReader::CUnicodeWordReader(ReadBytes read, std::size_t blockSize, std::string encoding)
    : m_pState(std::make_unique<CState>(std::move(read), blockSize, std::move(encoding))) {}

CUnicodeWordReader::~CUnicodeWordReader() = default;

bool CUnicodeWordReader::Next(std::string& word) {
    return m_pState->Next(word);
}

std::string UnicodeWord(std::u16string_view spelled) {
    // Most words of most texts: lower-casing is A to Z alone, and ASCII is in NFC.
    if (std::all_of(spelled.begin(), spelled.end(), [](char16_t unit) { return unit < 0x80; })) {
        std::string word(spelled.size(), '\0');
        std::transform(spelled.begin(), spelled.end(), word.begin(), [](char16_t unit) {
            return static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit);
        });
        return word;
    }
    return Finish(icu::UnicodeString(spelled.data(), static_cast<std::int32_t>(spelled.size())));
}

std::string UnicodeWordFromUtf8(std::string_view spelled) {
    return Finish(icu::UnicodeString::fromUTF8(
        icu::StringPiece(spelled.data(), static_cast<std::int32_t>(spelled.size()))));
}
