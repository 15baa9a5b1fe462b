// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

    // The neighbour of word in list k that a draw (0 to 32767) chooses; null when the
    // draw falls past the end of the list.
    const std::string* NeighbourForDraw(const std::string& word, int k, int draw) const {
        const LinkList& list = entries.at(word).links[k];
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

    explicit ReferenceModel(const std::vector<std::string>& words) {
        const std::string* last = nullptr;
        for (const std::string& word : words) {
            if (!entries.contains(word)) {
                order.push_back(word);
            }
            ++entries[word].count;
            if (last != nullptr) {
                Count(entries[word], LINK_PRED, *last);
                Count(entries[*last], LINK_SUCC, word);
            }
            last = &word;
        }
    }
};

inline ReferenceModel::LinkList LinksOf(const CWordEntry& entry, int k) {
    ReferenceModel::LinkList links;
    for (const CWordLink& link : entry.Links(k)) {
        links.emplace_back(link.m_pEntry->Text(), link.m_nCount);
    }
    return links;
}

// The first way in which a table built from words, in this order, breaks an
// invariant or disagrees with the reference model; empty when there is none.
// Invariants: counts sum to the table's total; each link total is the sum of its list;
// each link has its mirror, with the same count, in the target's opposite list;
// each side's totals sum to one less than the words; texts are unique and found by
// FindEntry; targets are entries of the same table.
inline std::string FirstTableFault(const CWordTable& table, const std::vector<std::string>& words) {
    const ReferenceModel reference(words);
    if (table.Entries().size() != reference.order.size()) {
        return "entries: " + std::to_string(table.Entries().size()) + " instead of " +
               std::to_string(reference.order.size());
    }
    std::set<const CWordEntry*> members;
    for (const auto& entry : table.Entries()) {
        members.insert(entry.get());
    }
    const auto n = static_cast<std::int64_t>(words.size());
    std::int64_t countSum = 0;
    std::int64_t totals[2] = {0, 0};
    for (std::size_t i = 0; i < reference.order.size(); ++i) {
        const CWordEntry& entry = *table.Entries()[i];
        const std::string where = "entry " + std::to_string(i) + " \"" + entry.Text() + "\": ";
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
            for (const CWordLink& link : entry.Links(k)) {
                if (!members.contains(link.m_pEntry)) {
                    return where + "a link leads out of the table";
                }
                sum += link.m_nCount;
                const auto mirror = link.m_pEntry->Links(1 - k);
                const auto back =
                    std::find_if(mirror.begin(), mirror.end(),
                                 [&](const CWordLink& l) { return l.m_pEntry == &entry; });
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
    const std::int64_t pairings = n > 0 ? n - 1 : 0;
    if (countSum != n || table.Total() != n) {
        return "counts sum to " + std::to_string(countSum) + ", total " +
               std::to_string(table.Total()) + ", words " + std::to_string(n);
    }
    if (totals[LINK_PRED] != pairings || totals[LINK_SUCC] != pairings) {
        return "link totals do not sum to the pairings";
    }
    return {};
}
