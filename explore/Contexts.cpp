// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Contexts.h"

#include <algorithm>

#include "explore/Pages.h"

namespace {
// Takes the words from from up to but not including to; an empty range gives an empty string,
// which ContextText tests for.
std::string Join(const CWordTable& words, const CWordSequence& sequence, std::size_t from,
                 std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words.Entries()[sequence[i]]->Text();
    }
    return text;
}
}  // namespace

CContextLine ContextAt(const CWordTable& words, const CWordSequence& sequence, std::size_t position,
                       std::size_t width, std::size_t length) {
    // The page and line come from the position alone and count from 0, hence the 1 added to each
    // below.
    const CPagePlace place = PagePlaceOf(position);
    const std::size_t end = position + length;
    // Both sides are cut at the text's ends: position 3 with width 8 has three words before it.
    // The occurrence itself is not cut, so position + length must not exceed the sequence's size.
    return {Join(words, sequence, position - std::min(position, width), position),
            Join(words, sequence, position, end),
            Join(words, sequence, end, std::min(sequence.Size(), end + width)), place.page + 1,
            place.line + 1};
}

std::string ContextText(const CContextLine& context) {
    std::string text = "page " + std::to_string(context.page) + ", line " +
                       std::to_string(context.line) + ": " + context.before;
    // At the start of a text the space after the colon already parts the bracket from it.
    if (!context.before.empty()) {
        text += ' ';
    }
    text += "[" + context.word + "]";
    if (!context.after.empty()) {
        text += ' ' + context.after;
    }
    return text;
}

std::vector<CNeighbourCount> NeighboursByCount(const CWordEntry& entry, int k) {
    std::vector<CNeighbourCount> neighbours;
    for (const CWordLink& link : entry.Links(k)) {
        neighbours.push_back({entry.Target(link), link.m_nCount});
    }
    // The sort must be stable to keep equal counts in link order: counts 2, 5, 2 become 5, then
    // the two 2s as they stood.
    std::stable_sort(
        neighbours.begin(), neighbours.end(),
        [](const CNeighbourCount& a, const CNeighbourCount& b) { return a.count > b.count; });
    return neighbours;
}
