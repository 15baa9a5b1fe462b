// SPDX-License-Identifier: GPL-3.0-or-later
// Loads each input from a file through the real loader and holds the word table and
// the lines against every invariant and against plain models of both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "PlainText.h"
#include "explore/Exploration.h"
#include "loader/formats/DocumentFormat.h"
#include "support/FakeWindow.h"
#include "support/ReferenceModel.h"

namespace {

std::string FirstWordFault(const CWordTable& table) {
    for (const auto& entry : table.Entries()) {
        if (entry->Text().empty()) {
            return "an entry without text";
        }
        for (const char byte : entry->Text()) {
            if (!IsWordByte(static_cast<unsigned char>(byte)) || (byte >= 'A' && byte <= 'Z')) {
                return "entry \"" + entry->GetText() + "\" holds a byte no word holds";
            }
        }
    }
    return {};
}

// The first WORDS_PER_LINE words on line 0, the next on line 1, and so on for
// LINE_COUNT lines; chained left to right, on baselines 20 apart, each a gap after
// the word before it (the fake window gives 7 pixels a byte).
std::string FirstLineFault(const CLineTable& lines, const CWordTable& table,
                           const std::vector<std::string>& words) {
    std::size_t next = 0;
    for (int i = 0; i < LINE_COUNT; ++i) {
        const CLineTable::Line& line = lines[i];
        const std::string where = "line " + std::to_string(i) + ": ";
        const std::size_t expected =
            std::min<std::size_t>(WORDS_PER_LINE, words.size() - std::min(words.size(), next));
        if (line.size() != expected) {
            return where + std::to_string(line.size()) + " words";
        }
        for (std::size_t k = 0; k < line.size(); ++k, ++next) {
            const CPlacedWord& word = *line[k];
            if (word.m_pEntry != table.FindEntry(words[next])) {
                return where + "word " + std::to_string(k) + " shows the wrong entry";
            }
            if (word.m_pLeft != (k == 0 ? nullptr : line[k - 1].get()) ||
                word.m_pRight != (k + 1 == line.size() ? nullptr : line[k + 1].get())) {
                return where + "word " + std::to_string(k) + " is chained wrongly";
            }
            const int x =
                k == 0 ? 0
                       : line[k - 1]->m_x + 7 * static_cast<int>(words[next - 1].size()) + WORD_GAP;
            if (word.m_y != LINE_HEIGHT * (i + 1) || word.m_x != x) {
                return where + "word " + std::to_string(k) + " stands at the wrong place";
            }
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The plain reading knows nothing of how far Project Gutenberg's start is looked for.
    if (size > GUTENBERG_START_WITHIN) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A document is read for the text it holds: its readers have targets of their own.
    if (DocumentFormatOf(bytes) != EDocumentFormat::PlainText) {
        return 0;
    }
    CFakeWindow window;
    const CLoadedText loaded = CExploration::Load(WriteInput(bytes), EWordRule::Bytes, window);
    Require(loaded.exploration != nullptr ? "" : "the input file does not load");
    const CWordTable& table = loaded.exploration->Words();
    const CLineTable& lines = loaded.exploration->Lines();
    const std::vector<std::string> words = PlainWords(PlainBetweenMarks(PlainTranslation(bytes)));
    Require(FirstWordFault(table));
    Require(FirstTableFault(table, words));
    Require(FirstLineFault(lines, table, words));
    return 0;
}
