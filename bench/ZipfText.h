#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A generated text whose vocabulary follows Zipf's law: the word of rank r occurs
// with weight 1/r, as in natural texts. Fixed seeds, so every run sees the same words.
class CZipfText {
public:
    explicit CZipfText(std::size_t vocabulary, std::uint32_t seed = 20261217) : m_generator(seed) {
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
        double sum = 0.0;
        for (std::size_t rank = 1; rank <= m_words.size(); ++rank) {
            sum += 1.0 / static_cast<double>(rank);
            m_cumulative.push_back(sum);
        }
    }

    const std::string& NextWord() {
        const double target =
            std::uniform_real_distribution<double>(0.0, m_cumulative.back())(m_generator);
        const auto rank = std::lower_bound(m_cumulative.begin(), m_cumulative.end(), target);
        return m_words[static_cast<std::size_t>(rank - m_cumulative.begin())];
    }

    // The separator after a word: mostly a space, now and then punctuation or a line end.
    const char* NextSeparator() {
        static constexpr const char* kSeparators[] = {" ", " ", " ",  " ",  " ",
                                                      " ", " ", ", ", ". ", "\n"};
        return kSeparators[std::uniform_int_distribution<int>(0, 9)(m_generator)];
    }

private:
    std::mt19937 m_generator;
    std::vector<std::string> m_words;
    std::vector<double> m_cumulative;
};
