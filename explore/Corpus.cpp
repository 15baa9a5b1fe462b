// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Corpus.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "loader/GutenbergText.h"
#include "loader/ReadWords.h"
#include "loader/formats/Document.h"
#include "platform/RegularFile.h"
#include "platform/StdioFile.h"

namespace {
// A build from a word sequence looks for a stop this often, in words.
constexpr std::size_t kStopEvery = 64 * 1024;
// The most words a text's sequence makes room for before reading: 1 GiB.
constexpr std::uintmax_t kMostWordsReserved = std::uintmax_t{1} << 28;

// What build() came to, where it raised; a stop is no failure.
template <class Build>
CBuiltCorpus Building(Build build) {
    try {
        return build();
    } catch (const CReadCancelled&) {
        return {nullptr, {}, nullptr, true};
    } catch (...) {
        return CBuiltCorpus::Failed(std::current_exception());
    }
}

// Where reading a text ends in the progress told: counting the contexts takes about as
// long as reading did.
std::uint64_t ReadEnds(int context) {
    return context > 1 ? PROGRESS_END / 2 : PROGRESS_END;
}

// Reads the regular file at path into corpus's last text, telling watch how much of it
// is read, the whole file being ends. A failure to open it comes back in plain words;
// empty on success.
std::string ReadFile(CCorpus& corpus, const std::string& path, const CReadWatch& watch,
                     std::uint64_t ends) {
    CStdioFile file;
    if (!file.Open(path)) {
        return RegularFileError(errno);
    }
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    const std::optional<std::uintmax_t> size = error ? std::nullopt : std::optional(bytes);
    corpus.ReadText(file, size,
                    {[&watch, size, ends](std::uint64_t read) {
                         if (watch.progress && size && *size > 0) {
                             watch.progress(std::min(ends, read * ends / *size));
                         }
                     },
                     watch.stop});
    file.Close();
    return {};
}
}  // namespace

CBuiltCorpus CBuiltCorpus::Failed(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory", error};
    } catch (const std::exception& raised) {
        return {nullptr, raised.what(), error};
    }
}

CBuiltCorpus CCorpus::Read(const std::string& path, const CReadOptions& options, CReadWatch watch) {
    return Building([&]() -> CBuiltCorpus {
        auto corpus = std::make_unique<CCorpus>(options, path);
        const std::uint64_t readEnds = ReadEnds(options.context);
        if (std::string failure = ReadFile(*corpus, path, watch, readEnds); !failure.empty()) {
            return {nullptr, std::move(failure), nullptr};
        }
        corpus->m_bOfferUnicode = options.rule == EWordRule::Bytes &&
                                  corpus->m_words.Entries().empty() && FileHasUnicodeWords(path);
        corpus->CountContextsFrom(options.context, readEnds, watch);
        return {std::move(corpus), {}, nullptr};
    });
}

CBuiltCorpus CCorpus::AddText(std::unique_ptr<CCorpus> corpus, const std::string& path, int context,
                              CReadWatch watch) {
    return Building([&]() -> CBuiltCorpus {
        corpus->BeginText(path);
        const std::uint64_t readEnds = ReadEnds(context);
        if (std::string failure = ReadFile(*corpus, path, watch, readEnds); !failure.empty()) {
            return {nullptr, std::move(failure), nullptr};
        }
        corpus->CountContextsFrom(context, readEnds, watch);
        return {std::move(corpus), {}, nullptr};
    });
}

CBuiltCorpus CCorpus::KeepFirstText(CFirstText first, int context, CReadWatch watch) {
    return Building([&]() -> CBuiltCorpus {
        auto corpus = std::make_unique<CCorpus>(std::move(first.options), std::move(first.path));
        CWordTable& table = corpus->m_words;
        const CWordSequence& words = first.sequence;
        table.AddInBulk([&] {
            for (std::size_t i = 0; i < words.Size(); ++i) {
                if (i % kStopEvery == 0 && watch.stop.stop_requested()) {
                    throw CReadCancelled();
                }
                // Entries come in the order in which the text first brought them.
                if (const std::uint32_t entry = words[i]; entry == table.Entries().size()) {
                    table.AddOccurrence(first.entryTexts[entry], nullptr);
                } else {
                    table.AddOccurrenceAt(entry);
                }
            }
        });
        corpus->m_sequences.front() = std::move(first.sequence);
        corpus->m_bBetweenMarks = first.betweenMarks;
        corpus->CountContextsFrom(context, 0, watch);
        return {std::move(corpus), {}, nullptr};
    });
}

CBuiltCorpus CCorpus::WithContexts(std::unique_ptr<CCorpus> corpus, int context, CReadWatch watch) {
    return Building([&]() -> CBuiltCorpus {
        corpus->CountContextsFrom(context, 0, watch);
        return {std::move(corpus), {}, nullptr};
    });
}

CCorpus::CCorpus(CReadOptions options, std::string path, ETextOrder order)
    : m_paths{std::move(path)}, m_options(std::move(options)), m_eOrder(order) {}

void CCorpus::ReadText(CStdioFile& file, std::optional<std::uintmax_t> size,
                       const CReadWatch& watch) {
    m_pProvenance.reset();
    const bool kept = m_eOrder == ETextOrder::Kept;
    CWordSequence& sequence = m_sequences.back();
    if (kept && size) {
        // Most texts take four bytes or more a word, so room for that many is seldom
        // outgrown, which copies the words; room never written takes no memory, only
        // address space, of which a sparse file's size could ask too much.
        sequence.Reserve(std::min<std::uintmax_t>(*size / 4, kMostWordsReserved));
    }
    // A document is read as the text it holds, a Project Gutenberg book between its
    // marks; no surface: the words are measured once a page is laid out.
    ReadTextOf(file, watch, m_options.encoding, [&](auto& text, const std::string& encoding) {
        CGutenbergText stream(text, m_options.whole);
        ReadIntoTable(
            stream, m_options.rule, m_words, nullptr,
            [&](CWordEntry*) {
                if (kept) {
                    sequence.Add(static_cast<std::uint32_t>(m_words.LastPosition()));
                }
            },
            encoding);
        if (m_sequences.size() == 1) {
            m_bBetweenMarks = stream.Cut();
        }
    });
}

void CCorpus::BeginText(std::string path) {
    m_words.BeginText();
    m_pProvenance.reset();
    m_contexts.clear();
    m_paths.push_back(std::move(path));
    m_sequences.emplace_back();
}

void CCorpus::CountContexts(int words, const CReadWatch& watch) {
    const std::vector<const CWordSequence*> texts = PointersTo(m_sequences);
    m_contexts.reserve(MAX_CONTEXT_WORDS - 1);
    std::uint64_t before = 0;  // the words counted in the lengths done
    for (int length = ContextsCounted() + 1; length <= words; ++length) {
        m_contexts.emplace_back(length, texts,
                                CReadWatch{[&watch, &before](std::uint64_t counted) {
                                               if (watch.progress) {
                                                   watch.progress(before + counted);
                                               }
                                           },
                                           watch.stop});
        before += WordsOfTexts();
    }
}

void CCorpus::CountContextsFrom(int context, std::uint64_t from, const CReadWatch& watch) {
    if (context > 1) {
        const std::uint64_t total =
            WordsOfTexts() * static_cast<std::uint64_t>(context - ContextsCounted());
        CountContexts(context,
                      {[&watch, from, total](std::uint64_t counted) {
                           if (watch.progress && total > 0) {
                               watch.progress(from + counted * (PROGRESS_END - from) / total);
                           }
                       },
                       watch.stop});
    }
    m_options.context = context;
}

CWordEntry* CCorpus::AddWord(std::string_view text, CSurfaceSource* window) {
    CWordEntry* entry = m_words.AddOccurrence(text, window);
    m_pProvenance.reset();
    if (m_eOrder == ETextOrder::Kept) {
        m_sequences.back().Add(static_cast<std::uint32_t>(m_words.LastPosition()));
    }
    return entry;
}

const CProvenance& CCorpus::Provenance() const {
    if (m_pProvenance == nullptr) {
        m_pProvenance = std::make_unique<CProvenance>(m_sequences, m_words.Entries().size());
    }
    return *m_pProvenance;
}

void CCorpus::SetMeasuring(CSurfaceSource& surface) {
    m_words.SetMeasureWnd(&surface);
}

std::unique_ptr<CCorpus> CCorpus::Copy() const {
    auto copy = std::make_unique<CCorpus>(m_options, Path(), m_eOrder);
    copy->m_words.CopyOf(m_words);
    copy->m_sequences = m_sequences;
    copy->m_paths = m_paths;
    copy->m_contexts = m_contexts;
    copy->m_bBetweenMarks = m_bBetweenMarks;
    return copy;
}

CFirstText CCorpus::FirstText() const {
    CFirstText first{m_options, Path(), {}, Sequence(), m_bBetweenMarks};
    first.entryTexts.reserve(m_words.Entries().size());
    for (const auto& entry : m_words.Entries()) {
        first.entryTexts.emplace_back(entry->Text());
    }
    return first;
}

std::uint64_t CCorpus::WordsOfTexts() const {
    std::uint64_t total = 0;
    for (const CWordSequence& sequence : m_sequences) {
        total += sequence.Size();
    }
    return total;
}
