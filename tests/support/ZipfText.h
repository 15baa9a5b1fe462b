// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A generated text whose vocabulary follows Zipf's law: the word of rank r occurs
// with weight 1/r, as in natural texts. Phrases recur as well: a share follow of the
// words is drawn from the few that usually follow the word before (chosen once per
// word). With the default share a million words make some 35,000 distinct words and
// 240,000 distinct pairs, as an English novel of that length does. Fixed seeds, so
// every run sees the same words.
class CZipfText {
public:
    explicit CZipfText(std::size_t vocabulary, double follow = 0.7, std::uint32_t seed = 20261217)
        : m_generator(seed), m_follow(follow) {
        std::uniform_int_distribution<int> length(2, 10);
        std::uniform_int_distribution<int> letter('a', 'z');
        while (m_words.size() < vocabulary) {
            std::string word(static_cast<std::size_t>(length(m_generator)), ' ');
            std::generate(word.begin(), word.end(),
                          [&] { return static_cast<char>(letter(m_generator)); });
            m_words.push_back(std::move(word));
        }
        std::sort(m_words.begin(), m_words.end());
        m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
        std::shuffle(m_words.begin(), m_words.end(), m_generator);
        m_followers.resize(m_words.size());
        double sum = 0.0;
        for (std::size_t rank = 1; rank <= m_words.size(); ++rank) {
            sum += 1.0 / static_cast<double>(rank);
            m_cumulative.push_back(sum);
        }
    }

    const std::string& NextWord() {
        if (m_nPrevious < m_words.size() && std::bernoulli_distribution(m_follow)(m_generator)) {
            std::vector<std::size_t>& followers = m_followers[m_nPrevious];
            while (followers.size() < kFollowers) {
                followers.push_back(DrawRank());
            }
            const auto which = std::geometric_distribution<std::size_t>(0.63)(m_generator);
            m_nPrevious = followers[std::min(which, kFollowers - 1)];
        } else {
            m_nPrevious = DrawRank();
        }
        return m_words[m_nPrevious];
    }

    // The separator after a word: mostly a space, now and then punctuation or a line end.
    const char* NextSeparator() {
        static constexpr const char* kSeparators[] = {" ", " ", " ",  " ",  " ",
                                                      " ", " ", ", ", ". ", "\n"};
        return kSeparators[std::uniform_int_distribution<int>(0, 9)(m_generator)];
    }

private:
    static constexpr std::size_t kFollowers = 3;

    std::size_t DrawRank() {
        const double target =
            std::uniform_real_distribution<double>(0.0, m_cumulative.back())(m_generator);
        const auto rank = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), target);
        return static_cast<std::size_t>(rank - m_cumulative.begin());
    }

    std::mt19937 m_generator;
    double m_follow;
    std::vector<std::string> m_words;
    std::vector<double> m_cumulative;
    std::vector<std::vector<std::size_t>> m_followers;  // by rank, drawn when first needed
    std::size_t m_nPrevious = static_cast<std::size_t>(-1);
};
