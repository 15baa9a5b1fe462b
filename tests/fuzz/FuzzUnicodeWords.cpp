// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts each input into words under Unicode letters, read whole and in small blocks
// alike, against one break iterator over the whole text, loads it through the real
// loader too, and holds every word to the rule's promises: not empty, valid UTF-8, in
// NFC, unchanged by lower-casing, no U+2019.
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "explore/Exploration.h"
#include "loader/TextEncoding.h"
#include "loader/UnicodeWords.h"
#include "loader/formats/DocumentFormat.h"
#include "support/FakeWindow.h"
#include "support/UnicodeReference.h"

namespace {

std::string WordFault(const std::string& word) {
    if (word.empty()) {
        return "an empty word";
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
    std::string back;
    text.toUTF8String(back);
    if (back != word) {
        return "word \"" + word + "\" is not valid UTF-8";
    }
    UErrorCode status = U_ZERO_ERROR;
    if (!icu::Normalizer2::getNFCInstance(status)->isNormalized(text, status) ||
        U_FAILURE(status)) {
        return "word \"" + word + "\" is not in NFC";
    }
    if (icu::UnicodeString(text).toLower(icu::Locale::getRoot()) != text) {
        return "word \"" + word + "\" changes when lower-cased";
    }
    if (text.indexOf(u'\u2019') >= 0 || text.indexOf(u'\u02BC') >= 0) {
        return "word \"" + word + "\" holds a curly apostrophe";
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = ReadAll(bytes, 64 * 1024);
    for (const std::string& word : words) {
        Require(WordFault(word));
    }
    // The same words as one break iterator over the whole text finds, for a text read
    // as UTF-8.
    if (!bytes.starts_with("\xEF\xBB\xBF") && !bytes.starts_with("\xFF\xFE") &&
        !bytes.starts_with("\xFE\xFF") &&
        HeadEncoding(bytes.substr(0, ENCODING_HEAD_BYTES), bytes.size() <= ENCODING_HEAD_BYTES)
            .empty()) {
        Require(ReferenceUnicodeWords(bytes) == words ? "" : "other words than whole-text cutting");
    }
    // Where a block ends must not change where words end.
    const std::size_t block = size == 0 ? 1 : 1 + data[size / 2] % 13;
    Require(ReadAll(bytes, block) == words ? "" : "small blocks cut other words");

    // A document is read for the text it holds, and its readers have targets of their
    // own; a Project Gutenberg book is read whole here, as the reader cut it.
    if (DocumentFormatOf(bytes) != EDocumentFormat::PlainText) {
        return 0;
    }
    CFakeWindow window;
    const CLoadedText loaded = CExploration::Shown(
        CCorpus::Read(WriteInput(bytes),
                      {.rule = EWordRule::Unicode, .encoding = {}, .context = 1, .whole = true}),
        window);
    Require(loaded.exploration != nullptr ? "" : "the input file does not load");
    const CLineTable& lines = loaded.exploration->Lines();
    Require(static_cast<std::size_t>(loaded.exploration->Words().Total()) == words.size()
                ? ""
                : "the loader counts other words than the reader finds");
    for (std::size_t i = 0; i < std::min<std::size_t>(words.size(), WORDS_PER_LINE); ++i) {
        Require(lines[0][i]->m_pEntry->Text() == words[i] ? "" : "the loader shows other words");
    }
    return 0;
}
