// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScriptFonts.h"

#include <QChar>
#include <utility>

#include "model/WordEntry.h"
#include "platform/DC.h"

namespace {
using WS = QFontDatabase::WritingSystem;

// Scripts of letters that fonts are listed by.
constexpr std::pair<QChar::Script, WS> kScripts[] = {
    {QChar::Script_Latin, WS::Latin},
    {QChar::Script_Greek, WS::Greek},
    {QChar::Script_Cyrillic, WS::Cyrillic},
    {QChar::Script_Armenian, WS::Armenian},
    {QChar::Script_Hebrew, WS::Hebrew},
    {QChar::Script_Arabic, WS::Arabic},
    {QChar::Script_Syriac, WS::Syriac},
    {QChar::Script_Thaana, WS::Thaana},
    {QChar::Script_Devanagari, WS::Devanagari},
    {QChar::Script_Bengali, WS::Bengali},
    {QChar::Script_Gurmukhi, WS::Gurmukhi},
    {QChar::Script_Gujarati, WS::Gujarati},
    {QChar::Script_Oriya, WS::Oriya},
    {QChar::Script_Tamil, WS::Tamil},
    {QChar::Script_Telugu, WS::Telugu},
    {QChar::Script_Kannada, WS::Kannada},
    {QChar::Script_Malayalam, WS::Malayalam},
    {QChar::Script_Sinhala, WS::Sinhala},
    {QChar::Script_Thai, WS::Thai},
    {QChar::Script_Lao, WS::Lao},
    {QChar::Script_Tibetan, WS::Tibetan},
    {QChar::Script_Myanmar, WS::Myanmar},
    {QChar::Script_Georgian, WS::Georgian},
    {QChar::Script_Khmer, WS::Khmer},
    {QChar::Script_Han, WS::SimplifiedChinese},
    {QChar::Script_Hiragana, WS::Japanese},
    {QChar::Script_Katakana, WS::Japanese},
    {QChar::Script_Hangul, WS::Korean},
    {QChar::Script_Ogham, WS::Ogham},
    {QChar::Script_Runic, WS::Runic},
    {QChar::Script_Nko, WS::Nko},
};
}  // namespace

// Looks up the Unicode script of c in kScripts. A Cyrillic letter gives Cyrillic, while "7"
// belongs to the common script, which has no entry, and gives Any. Han characters count as
// Simplified Chinese whatever language they are used in, and both kana scripts as Japanese.
QFontDatabase::WritingSystem WritingSystemOf(char32_t c) {
    const QChar::Script script = QChar::script(c);
    for (const auto& [known, system] : kScripts) {
        if (known == script) {
            return system;
        }
    }
    return WS::Any;
}

QFontDatabase::WritingSystem UncoveredWritingSystem(
    std::string_view utf8, const QList<QFontDatabase::WritingSystem>& installed) {
    // The size is passed along because a string_view need not end in a null. Bytes that are not
    // valid UTF-8 become replacement characters, which need no writing system.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // UCS-4 gives one value for a letter beyond the 16-bit range, where the QString holds two
    // surrogates that have no script of their own.
    for (const char32_t c : text.toUcs4()) {
        const WS system = WritingSystemOf(c);
        // With just Latin installed, a text of Latin and then Greek letters stops at the first
        // Greek one and returns Greek. Any is skipped, for it would otherwise be reported as
        // missing.
        if (system != WS::Any && !installed.contains(system)) {
            return system;
        }
    }
    // An empty text ends here too.
    return WS::Any;
}

void WarmWordFonts(CDC& dc) {
    // Most words of a text are drawn at these sizes, the sizes of counts up to 19.
    for (int points = 10; points <= 18; points += 2) {
        CFont font;
        // The size is given in tenths of a point, as in MFC, so the five rounds ask for 100, 120,
        // 140, 160 and 180.
        font.CreatePointFont(points * 10, CWordEntry::Face(), dc);
        dc.SelectObject(font);
        // The extent is dropped, for measuring is done here to get the font loaded. The font that
        // dc had before is not selected again.
        dc.GetTextExtent("the");
    }
}
