// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/SequenceContexts.h"
#include "model/WordTable.h"

// A word table's behaviour written as plainly as possible: lists in order of first
// appearance, matched by text through an ordered map, and draws summed as the
// weighted choice defines them. The table must agree with it in every order, count
// and draw.
struct ReferenceModel {
    using LinkList = std::vector<std::pair<std::string, int>>;
    struct Entry {
        unsigned count = 0;
        LinkList links[2];
        std::map<std::string, std::size_t> where[2];  // each target's place in links
    };
    std::vector<std::string> order;
    std::map<std::string, Entry> entries;

    static void Count(Entry& entry, int k, const std::string& target) {
        const auto [place, added] = entry.where[k].emplace(target, entry.links[k].size());
        if (added) {
            entry.links[k].emplace_back(target, 0);
        }
        ++entry.links[k][place->second].second;
    }

    // The entry of list that a draw (0 to 32767) chooses; null when the draw falls
    // past the end of the list.
    static const std::string* Draw(const LinkList& list, int draw) {
        double total = 0;
        for (const auto& link : list) {
            total += link.second;
        }
        const double r = draw * (1.0 / 32767);
        double sum = 0.0;
        for (const auto& [text, count] : list) {
            sum += count / total;
            if (r <= sum) {
                return &text;
            }
        }
        return nullptr;
    }

    const std::string* NeighbourForDraw(const std::string& word, int k, int draw) const {
        return Draw(entries.at(word).links[k], draw);
    }

    // The texts (from 0) that each pairing of a word and the one after it occurs in.
    std::map<std::pair<std::string, std::string>, std::set<int>> texts;

    explicit ReferenceModel(const std::vector<std::string>& words)
        : ReferenceModel(std::vector<std::vector<std::string>>{words}) {}

    // Several texts, one after the other: no pairing crosses from one into the next.
    explicit ReferenceModel(const std::vector<std::vector<std::string>>& words) {
        for (std::size_t t = 0; t < words.size(); ++t) {
            const std::string* last = nullptr;
            for (const std::string& word : words[t]) {
                if (!entries.contains(word)) {
                    order.push_back(word);
                }
                ++entries[word].count;
                if (last != nullptr) {
                    Count(entries[word], LINK_PRED, *last);
                    Count(entries[*last], LINK_SUCC, word);
                    texts[{*last, word}].insert(static_cast<int>(t));
                }
                last = &word;
            }
        }
    }
};

// The neighbours of every sequence of n words in texts, counted as plainly as the
// reference model counts a word's: sequences in order of first occurrence, each with
// its predecessors and successors in order of first appearance.
struct ReferenceContexts {
    using Sequence = std::vector<std::string>;
    std::vector<Sequence> order;
    std::map<Sequence, ReferenceModel::Entry> sequences;

    ReferenceContexts(std::size_t n, const std::vector<std::vector<std::string>>& texts) {
        for (const std::vector<std::string>& words : texts) {
            for (std::size_t i = 0; i + n <= words.size(); ++i) {
                const Sequence sequence(words.begin() + static_cast<std::ptrdiff_t>(i),
                                        words.begin() + static_cast<std::ptrdiff_t>(i + n));
                if (!sequences.contains(sequence)) {
                    order.push_back(sequence);
                }
                ReferenceModel::Entry& entry = sequences[sequence];
                ++entry.count;
                if (i > 0) {
                    ReferenceModel::Count(entry, LINK_PRED, words[i - 1]);
                }
                if (i + n < words.size()) {
                    ReferenceModel::Count(entry, LINK_SUCC, words[i + n]);
                }
            }
        }
    }

    // The neighbour in list k of sequence that a draw chooses; null past the end of
    // the list, and for a sequence that never occurred.
    const std::string* NeighbourForDraw(const Sequence& sequence, int k, int draw) const {
        const auto found = sequences.find(sequence);
        return found != sequences.end() ? ReferenceModel::Draw(found->second.links[k], draw)
                                        : nullptr;
    }
};

inline ReferenceModel::LinkList LinksOf(const CWordEntry& entry, int k) {
    ReferenceModel::LinkList links;
    for (const CWordLink& link : entry.Links(k)) {
        links.emplace_back(entry.Target(link)->Text(), link.m_nCount);
    }
    return links;
}

// The first way in which a table built from texts, in this order, with BeginText
// between them, breaks an invariant or disagrees with the reference model; empty when
// there is none. Invariants: counts sum to the table's total; each link total is the
// sum of its list; each link has its mirror, with the same count, in the target's
// opposite list; each side's totals sum to the pairings within the texts; the first
// text of each link is the first its pairing occurs in; entries' texts are unique and found
// by FindEntry; targets are entries of the same table.
inline std::string FirstTextsFault(const CWordTable& table,
                                   const std::vector<std::vector<std::string>>& texts) {
    const ReferenceModel reference(texts);
    if (table.Entries().size() != reference.order.size()) {
        return "entries: " + std::to_string(table.Entries().size()) + " instead of " +
               std::to_string(reference.order.size());
    }
    std::int64_t n = 0;
    std::int64_t pairings = 0;
    for (const std::vector<std::string>& words : texts) {
        n += static_cast<std::int64_t>(words.size());
        pairings += words.empty() ? 0 : static_cast<std::int64_t>(words.size()) - 1;
    }
    std::int64_t countSum = 0;
    std::int64_t totals[2] = {0, 0};
    for (std::size_t i = 0; i < reference.order.size(); ++i) {
        const CWordEntry& entry = *table.Entries()[i];
        const std::string where = "entry " + std::to_string(i) + " \"" + entry.GetText() + "\": ";
        const ReferenceModel::Entry& expected = reference.entries.at(reference.order[i]);
        if (entry.Text() != reference.order[i]) {
            return where + "expected \"" + reference.order[i] + "\"";
        }
        if (table.FindEntry(entry.Text()) != &entry) {
            return where + "not found by its text";
        }
        if (entry.Count() != expected.count) {
            return where + "count " + std::to_string(entry.Count());
        }
        countSum += entry.Count();
        for (int k : {LINK_PRED, LINK_SUCC}) {
            if (LinksOf(entry, k) != expected.links[k]) {
                return where + "links of list " + std::to_string(k) + " differ";
            }
            std::int64_t sum = 0;
            for (std::size_t place = 0; place < entry.Links(k).size(); ++place) {
                const CWordLink& link = entry.Links(k)[place];
                if (link.m_nEntry >= table.Entries().size() ||
                    entry.Target(link) != table.Entries()[link.m_nEntry]) {
                    return where + "a link leads out of the table";
                }
                const std::string target = entry.Target(link)->GetText();
                const std::set<int>& in =
                    reference.texts.at(k == LINK_SUCC ? std::pair(entry.GetText(), target)
                                                      : std::pair(target, entry.GetText()));
                if (entry.LinkFirstText(k, place) != static_cast<std::uint32_t>(*in.begin())) {
                    return where + "the first text of link " + std::to_string(place) + " of list " +
                           std::to_string(k) + " differs";
                }
                sum += link.m_nCount;
                const auto mirror = entry.Target(link)->Links(1 - k);
                const auto back = std::find_if(
                    mirror.begin(), mirror.end(),
                    [&](const CWordLink& l) { return l.m_nEntry == entry.Position(); });
                if (back == mirror.end() || back->m_nCount != link.m_nCount) {
                    return where + "a link of list " + std::to_string(k) + " has no equal mirror";
                }
            }
            if (entry.LinkTotal(k) != sum) {
                return where + "link total " + std::to_string(entry.LinkTotal(k)) +
                       " against a sum of " + std::to_string(sum);
            }
            totals[k] += sum;
        }
    }
    if (countSum != n || table.Total() != n) {
        return "counts sum to " + std::to_string(countSum) + ", total " +
               std::to_string(table.Total()) + ", words " + std::to_string(n);
    }
    if (totals[LINK_PRED] != pairings || totals[LINK_SUCC] != pairings) {
        return "link totals do not sum to the pairings";
    }
    return {};
}

inline std::string FirstTableFault(const CWordTable& table, const std::vector<std::string>& words) {
    return FirstTextsFault(table, {words});
}

// The first way in which contexts, counted over the word sequences of texts whose
// entries table holds, disagree with the reference contexts: the sequences and their
// numbers, each list in order with its counts and total, and, for every drawEvery-th
// sequence, the draws 0 to 32767 in steps of 7. Empty when none.
inline std::string FirstContextsFault(const CSequenceContexts& contexts, const CWordTable& table,
                                      const std::vector<std::vector<std::string>>& texts,
                                      std::size_t drawEvery = 1) {
    const ReferenceContexts reference(static_cast<std::size_t>(contexts.Length()), texts);
    if (contexts.Size() != reference.order.size()) {
        return "sequences: " + std::to_string(contexts.Size()) + " instead of " +
               std::to_string(reference.order.size());
    }
    for (std::size_t i = 0; i < reference.order.size(); ++i) {
        const ReferenceContexts::Sequence& sequence = reference.order[i];
        std::vector<std::uint32_t> positions;
        std::string where = "sequence " + std::to_string(i) + " \"";
        for (const std::string& word : sequence) {
            positions.push_back(static_cast<std::uint32_t>(table.PositionOf(word)));
            where += word + (&word == &sequence.back() ? "\": " : " ");
        }
        if (contexts.Find(positions) != i) {
            return where + "found as " + std::to_string(contexts.Find(positions));
        }
        const ReferenceModel::Entry& expected = reference.sequences.at(sequence);
        for (int k : {LINK_PRED, LINK_SUCC}) {
            const std::string list = " of list " + std::to_string(k);
            ReferenceModel::LinkList links;
            std::uint32_t sum = 0;
            for (const CSequenceContexts::Neighbour& neighbour : contexts.Neighbours(i, k)) {
                links.emplace_back(table.Entries()[neighbour.entry]->Text(),
                                   static_cast<int>(neighbour.count));
                sum += neighbour.count;
            }
            if (links != expected.links[k]) {
                return where + "the neighbours" + list + " differ";
            }
            if (contexts.LinkTotal(i, k) != sum) {
                return where + "total " + std::to_string(contexts.LinkTotal(i, k)) + list +
                       " against a sum of " + std::to_string(sum);
            }
            // 32767 is 7 times 4681: the steps end on the last draw.
            for (int draw = 0; i % drawEvery == 0 && draw <= CRandom::MAX_DRAW; draw += 7) {
                const std::optional<std::uint32_t> drawn = contexts.NeighbourForDraw(i, k, draw);
                const std::string* want = ReferenceModel::Draw(expected.links[k], draw);
                if (drawn.has_value() != (want != nullptr) ||
                    (drawn && table.Entries()[*drawn]->Text() != *want)) {
                    return where + "draw " + std::to_string(draw) + list + " differs";
                }
            }
        }
    }
    return {};
}
