// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "explore/StopWords.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"

// The phrases that recur: every run of length words within one text (a run never
// crosses from one text into the next), counted over all the texts of a model.

inline constexpr int MIN_CLUSTER_WORDS = 2;
inline constexpr int MAX_CLUSTER_WORDS = 5;

struct CCluster {
    std::array<std::uint32_t, MAX_CLUSTER_WORDS> words;  // the first length, by entry position
    int length;
    std::uint32_t count;
    std::size_t text;      // where it first appears: the text's index among the texts
    std::size_t position;  // and the position of its first word in that text
};

// The runs of length (MIN_CLUSTER_WORDS to MAX_CLUSTER_WORDS) words of texts that occur
// at least minimum times, only those holding the entry with where given, none holding a
// stop word; by count descending, then by first appearance. Sorts the runs' places,
// four bytes a word of the texts, held for the call only.
std::vector<CCluster> Clusters(const CWordTable& words, std::span<const CWordSequence> texts,
                               int length, std::uint32_t minimum = 2,
                               std::optional<std::uint32_t> with = {}, const CStopWords& stop = {});

// The cluster's words joined by single spaces.
std::string ClusterText(const CWordTable& words, const CCluster& cluster);
