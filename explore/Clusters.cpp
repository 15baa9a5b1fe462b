// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Clusters.h"

#include <algorithm>
#include <numeric>

namespace {

// The texts as one run of places, each text's first at the sum of the sizes before it.
class CPlaces {
public:
    // Only the view is kept, so the sequences must outlive this object. Text sizes 3, 0 and 4 give
    // the starts 0, 3, 3, 7.
    explicit CPlaces(std::span<const CWordSequence> texts) : m_texts(texts) {
        for (const CWordSequence& text : texts) {
            m_starts.push_back(m_starts.back() + static_cast<std::uint32_t>(text.Size()));
        }
    }
    // The text that place is in.
    std::size_t TextOf(std::uint32_t place) const {
        // The last start not above place marks its text. With starts 0, 3, 3, 7, place 3 finds the
        // 7 at index 3 and gives text 2, so an empty text, which shares its start with the next,
        // is never named.
        return static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), place) -
                                        m_starts.begin()) -
               1;
    }
    std::uint32_t Start(std::size_t text) const { return m_starts[text]; }
    const CWordSequence& Text(std::size_t text) const { return m_texts[text]; }

private:
    std::span<const CWordSequence> m_texts;
    std::vector<std::uint32_t> m_starts{0};
};

}  // namespace

std::vector<CCluster> Clusters(const CWordTable& words, std::span<const CWordSequence> texts,
                               int length, std::uint32_t minimum, std::optional<std::uint32_t> with,
                               const CStopWords& stop) {
    const CPlaces places(texts);
    const auto n = static_cast<std::size_t>(length);
    // Each run that may count, by the place of its first word, visited in text order.
    const auto eachRun = [&](auto visit) {
        for (std::size_t t = 0; t < texts.size(); ++t) {
            const CWordSequence& text = texts[t];
            // Adding n to p, not taking it from Size(), keeps a text shorter than n from wrapping
            // below zero; it simply has no runs.
            for (std::size_t p = 0; p + n <= text.Size(); ++p) {
                bool holdsWith = !with;
                bool holdsStop = false;
                // Stopping at a stop word may leave holdsWith unsettled, but such a run is dropped
                // anyway. Without with, holdsWith starts true, so *with is never read.
                for (std::size_t i = 0; i < n && !holdsStop; ++i) {
                    const std::uint32_t entry = text[p + i];
                    holdsWith = holdsWith || entry == *with;
                    holdsStop = stop.Contains(entry);
                }
                if (holdsWith && !holdsStop) {
                    visit(text[p], places.Start(t) + static_cast<std::uint32_t>(p));
                }
            }
        }
    };
    // Bucketed by first word, each bucket in text order, then each bucket sorted by the
    // words after it: the place of a run's first appearance leads its equals.
    std::vector<std::uint32_t> bucketEnds(words.Entries().size() + 1, 0);
    // Counting one slot up makes the sums begin each bucket at bucketEnds[first] and end it at
    // bucketEnds[first + 1]: counts 2, 0, 3 become 0, 2, 2, 5.
    eachRun([&](std::uint32_t first, std::uint32_t) { ++bucketEnds[first + 1]; });
    std::partial_sum(bucketEnds.begin(), bucketEnds.end(), bucketEnds.begin());
    std::vector<std::uint32_t> runs(bucketEnds.back());
    {
        // Filling moves these starts forward, so it works on a copy; bucketEnds must stay
        // unchanged for the bounds read below.
        std::vector<std::uint32_t> fill(bucketEnds.begin(), bucketEnds.end() - 1);
        eachRun([&](std::uint32_t first, std::uint32_t place) { runs[fill[first]++] = place; });
    }
    const auto wordsAt = [&](std::uint32_t place) {
        const std::size_t t = places.TextOf(place);
        // Slots past n stay 0 in every run, so comparing whole arrays compares just the n words. n
        // must not exceed MAX_CLUSTER_WORDS, the size of the array.
        std::array<std::uint32_t, MAX_CLUSTER_WORDS> run{};
        const std::size_t p = place - places.Start(t);
        for (std::size_t i = 0; i < n; ++i) {
            run[i] = places.Text(t)[p + i];
        }
        return run;
    };
    std::vector<CCluster> clusters;
    for (std::size_t first = 0; first + 1 < bucketEnds.size(); ++first) {
        const auto begin = runs.begin() + bucketEnds[first];
        const auto end = runs.begin() + bucketEnds[first + 1];
        // Equal runs share a first word, so a bucket smaller than minimum cannot hold a cluster
        // and its sort is spared.
        if (end - begin < static_cast<std::ptrdiff_t>(minimum)) {
            continue;
        }
        std::sort(begin, end, [&](std::uint32_t x, std::uint32_t y) {
            const auto wordsX = wordsAt(x);
            const auto wordsY = wordsAt(y);
            return wordsX != wordsY ? wordsX < wordsY : x < y;
        });
        for (auto run = begin; run != end;) {
            const auto runWords = wordsAt(*run);
            auto next = run + 1;
            while (next != end && wordsAt(*next) == runWords) {
                ++next;
            }
            if (const auto count = static_cast<std::uint32_t>(next - run); count >= minimum) {
                // The sort breaks ties by place, so *run is the earliest of its equals.
                const std::size_t t = places.TextOf(*run);
                clusters.push_back({runWords, length, count, t, *run - places.Start(t)});
            }
            run = next;
        }
    }
    // Two clusters of one length cannot begin at the same place, so text and position settle every
    // tie.
    std::sort(clusters.begin(), clusters.end(), [](const CCluster& x, const CCluster& y) {
        if (x.count != y.count) {
            return x.count > y.count;
        }
        return x.text != y.text ? x.text < y.text : x.position < y.position;
    });
    return clusters;
}

std::string ClusterText(const CWordTable& words, const CCluster& cluster) {
    std::string text;
    // Slots past length hold 0, itself an entry position, so the loop must end at length.
    for (int i = 0; i < cluster.length; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += words.Entries()[cluster.words[static_cast<std::size_t>(i)]]->Text();
    }
    return text;
}
