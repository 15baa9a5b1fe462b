// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "explore/Pages.h"
#include "explore/Reshuffle.h"
#include "explore/ShownText.h"
#include "platform/RegularFile.h"
#include "platform/StdioFile.h"

namespace {
// A build from word sequences looks for a stop this often, in words.
constexpr std::size_t kStopEvery = 64 * 1024;
// The most words a text's sequence makes room for before reading: 1 GiB.
constexpr std::uintmax_t kMostWordsReserved = std::uintmax_t{1} << 28;

// What loading came to when error was raised; what is no std::exception passes on.
CLoadedText FailureOf(const std::exception_ptr& error) {
    try {
        // Raising the error again is what lets its type be sorted out. std::bad_alloc must be
        // caught before std::exception, its base, or the library's own wording would replace the
        // plain words.
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory", error};
    } catch (const std::exception& raised) {
        return {nullptr, raised.what(), error};
    }
}
}  // namespace

// Reads and shows in one call, unwatched. A read that fails needs no test here, as ShowFirstPage
// hands back a result without an exploration unchanged.
CLoadedText CExploration::Load(const std::string& path, EWordRule rule, CSurfaceSource& surface,
                               const std::string& encoding) {
    return ShowFirstPage(Read(path, rule, encoding), surface);
}

CLoadedText CExploration::Read(const std::string& path, EWordRule rule, const std::string& encoding,
                               CReadWatch watch) {
    // With neither a base nor a copy in the recipe, Make takes this as a text loaded on its own.
    return Make({std::nullopt, path, rule, encoding}, std::move(watch));
}

// Starts from one of three things: the recipe's copy, else its base built again, else an empty
// exploration. Then come the reading of path, if there is one to read, and the counting of
// contexts, in that order, since contexts are counted from the texts' word sequences. Until the
// final return the exploration is held here alone, so a failure or a stop at any step drops it
// half built.
CLoadedText CExploration::Make(CTextRecipe recipe, CReadWatch watch) {
    const bool alone = !recipe.base && recipe.copy == nullptr;  // a text loaded on its own
    // On a base or a copy an empty path is no mistake: no text is added, and only the contexts are
    // left to count.
    const bool reads = alone || !recipe.path.empty();
    if (reads && recipe.path.empty()) {
        return {nullptr, RegularFileError(ENOENT), nullptr};
    }
    try {
        std::unique_ptr<CExploration> exploration = std::move(recipe.copy);
        if (exploration == nullptr && recipe.base) {
            exploration = Rebuilt(std::move(*recipe.base), watch);
        }
        if (exploration != nullptr) {
            if (reads) {
                // The contexts counted are those of the texts without this one.
                exploration->m_contexts.clear();
                // The table's texts, m_paths and m_sequences go in step, one of each per text.
                // This must come before ReadText, which appends to the last sequence and would
                // otherwise run the new words on to the previous text.
                exploration->m_words.BeginText();
                exploration->m_paths.push_back(recipe.path);
                exploration->m_sequences.emplace_back();
            }
        } else {
            exploration.reset(new CExploration(recipe.rule, recipe.path));
            exploration->m_strEncoding = recipe.encoding;
        }
        // Counting the contexts takes about as long as reading the text did.
        const std::uint64_t readEnds = recipe.context > 1 ? PROGRESS_END / 2 : PROGRESS_END;
        if (reads) {
            // Only a failure to open comes back as words; an error raised while reading goes to
            // the handlers below.
            if (std::string failure =
                    exploration->ReadText(recipe.path, recipe.encoding, watch, readEnds);
                !failure.empty()) {
                return {nullptr, std::move(failure), nullptr};
            }
        }
        // The file is looked at again only as the last test, so just for a lone text that gave no
        // words under the byte rule.
        exploration->m_bOfferUnicode = alone && recipe.rule == EWordRule::Bytes &&
                                       exploration->m_words.Entries().empty() &&
                                       FileHasUnicodeWords(recipe.path);
        if (recipe.context > 1) {
            // With nothing read, counting has the whole of the progress to itself.
            const std::uint64_t from = reads ? readEnds : 0;
            // Each context length still to count passes over every word once. For 1000 words,
            // context 3 and nothing beyond single words counted, total is 1000 * (3 - 1) = 2000.
            // After a read, from is 524288, so 1000 words counted tell 524288 + 1000 * 524288 /
            // 2000 = 786432, three quarters of PROGRESS_END.
            const std::uint64_t total =
                exploration->WordsOfTexts() *
                static_cast<std::uint64_t>(recipe.context - exploration->ContextsCounted());
            exploration->CountContexts(
                recipe.context,
                {[&watch, from, total](std::uint64_t counted) {
                     if (watch.progress && total > 0) {
                         watch.progress(from + counted * (PROGRESS_END - from) / total);
                     }
                 },
                 watch.stop});
        }
        // Set only once the counting is done, because Reshuffle takes the first m_nContext - 1 of
        // m_contexts and needs them to be there.
        exploration->m_nContext = recipe.context;
        return {std::move(exploration), {}, nullptr};
    } catch (const CReadCancelled&) {
        // A stop is told by the last member alone: no exploration, but no failure text either.
        return {nullptr, {}, nullptr, true};
    } catch (...) {
        return FailureOf(std::current_exception());
    }
}

// Appends the file's words to the last text, which Make has set up beforehand. Returns why the
// file could not be opened, or an empty string; what reading raises passes on to the caller.
std::string CExploration::ReadText(const std::string& path, const std::string& encoding,
                                   const CReadWatch& watch, std::uint64_t ends) {
    CStdioFile file;
    if (!file.Open(path)) {
        // errno is taken at once, before another call can overwrite it.
        return RegularFileError(errno);
    }
    std::error_code error;
    // The form with an error code does not raise. A size that can't be had costs only the progress
    // and the room made in advance, and the text is still read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Scales bytes to the share that reading has: with ends at 524288, 250 bytes of 1000 tell
    // 131072. The cap keeps a file that grows while it is read from passing ends, and the test of
    // size keeps an empty one from dividing by zero.
    CReadWatch bytes{[&watch, size, ends, known = !error](std::uint64_t read) {
                         if (watch.progress && known && size > 0) {
                             watch.progress(std::min(ends, read * ends / size));
                         }
                     },
                     watch.stop};
    CCountingStream stream(file, std::move(bytes));
    CWordSequence& sequence = m_sequences.back();
    if (!error) {
        // Most texts take four bytes or more a word, so room for that many is seldom
        // outgrown, which copies the words; room never written takes no memory, only
        // address space, of which a sparse file's size could ask too much.
        sequence.Reserve(std::min<std::uintmax_t>(size / 4, kMostWordsReserved));
    }
    // No surface: the words are measured once a page is laid out.
    ReadIntoTable(
        stream, m_eRule, m_words, nullptr,
        [&](CWordEntry*) { sequence.Add(static_cast<std::uint32_t>(m_words.LastPosition())); },
        encoding);
    file.Close();
    return {};
}

// Replays each text's sequence into a fresh table. Because entries are made again in their first
// order, they get their old positions, and the sequences can be moved in as they are. Uses set up,
// and needs at least one path and a path for each sequence.
std::unique_ptr<CExploration> CExploration::Rebuilt(CTextSet set, const CReadWatch& watch) {
    std::unique_ptr<CExploration> exploration(new CExploration(set.rule, set.paths.front()));
    exploration->m_strEncoding = std::move(set.encoding);
    CWordTable& table = exploration->m_words;
    for (std::size_t text = 0; text < set.sequences.size(); ++text) {
        // The first text has its path and sequence from the start; only later ones must be begun.
        if (text > 0) {
            table.BeginText();
            exploration->m_paths.push_back(std::move(set.paths[text]));
            exploration->m_sequences.emplace_back();
        }
        const CWordSequence& words = set.sequences[text];
        table.AddInBulk([&] {
            for (std::size_t i = 0; i < words.Size(); ++i) {
                // Zero is a multiple too, so a stop is also noticed at the start of each text that
                // has words.
                if (i % kStopEvery == 0 && watch.stop.stop_requested()) {
                    throw CReadCancelled();
                }
                // Entries come in the order in which the text first brought them.
                if (const std::uint32_t entry = words[i]; entry == table.Entries().size()) {
                    // For the sequence 0, 1, 0, 2 the table holds 0, 1, 2 and 2 entries in turn:
                    // the first, second and fourth words are new and need their text, while the
                    // third only counts again.
                    table.AddOccurrence(set.entryTexts[entry], nullptr);
                } else {
                    table.AddOccurrenceAt(entry);
                }
            }
        });
        // Moved only after the loop, which reads the sequence through words.
        exploration->m_sequences.back() = std::move(set.sequences[text]);
    }
    return exploration;
}

// Takes the first count texts, which must not be more than there are. entryTexts still holds the
// whole table; words that only later texts brought stand at its end, and Rebuilt never reaches
// them.
CTextSet CExploration::TextSet(std::size_t count) const {
    CTextSet set{m_eRule, m_strEncoding, {m_paths.begin(), m_paths.begin() + count}, {}, {}};
    set.entryTexts.reserve(m_words.Entries().size());
    for (const auto& entry : m_words.Entries()) {
        set.entryTexts.emplace_back(entry->Text());
    }
    set.sequences.assign(m_sequences.begin(), m_sequences.begin() + count);
    return set;
}

// Leaves out the placed lines, the hover and the surface: placed words point at this table's
// entries, not at the copy's.
std::unique_ptr<CExploration> CExploration::Copy() const {
    std::unique_ptr<CExploration> copy(new CExploration(m_eRule, Path()));
    copy->m_strEncoding = m_strEncoding;
    copy->m_words.CopyOf(m_words);
    copy->m_sequences = m_sequences;
    copy->m_paths = m_paths;
    copy->m_contexts = m_contexts;
    copy->m_nContext = m_nContext;
    return copy;
}

// Chooses among the lengths already counted and counts none itself; a longer one is refused and
// the present one stays.
bool CExploration::SetContext(int words) {
    if (words < 1 || words > ContextsCounted()) {
        return false;
    }
    m_nContext = words;
    return true;
}

std::uint64_t CExploration::WordsOfTexts() const {
    std::uint64_t total = 0;
    for (const CWordSequence& sequence : m_sequences) {
        total += sequence.Size();
    }
    return total;
}

// Goes on from the longest length counted, so calling it again for the same words does nothing.
void CExploration::CountContexts(int words, const CReadWatch& watch) {
    std::vector<const CWordSequence*> texts;
    for (const CWordSequence& sequence : m_sequences) {
        texts.push_back(&sequence);
    }
    m_contexts.reserve(MAX_CONTEXT_WORDS - 1);
    // Each length's count starts from zero; adding the words of the lengths done keeps the
    // progress rising. With 1000 words, the second length tells 1000 onwards.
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

// Gives a built exploration its surface, then lays out its first page. The surface must be set
// first, as laying out measures the words.
CLoadedText CExploration::ShowFirstPage(CLoadedText read, CSurfaceSource& surface) {
    if (read.exploration == nullptr) {
        return read;
    }
    try {
        read.exploration->m_pSurface = &surface;
        read.exploration->m_words.Context().m_pMeasureWnd = &surface;
        // ShowPage does nothing for the page it takes to be showing; -1 matches no page, so page 0
        // is placed.
        read.exploration->m_nPage = -1;
        read.exploration->ShowPage(0);
        return read;
    } catch (...) {
        return FailureOf(std::current_exception());
    }
}

CExploration::CExploration(CSurfaceSource& surface, EWordRule rule, std::string path)
    : m_eRule(rule), m_paths{std::move(path)}, m_pSurface(&surface) {}

// Leaves the surface unset, for an exploration built before there is one to show it on;
// ShowFirstPage sets it.
CExploration::CExploration(EWordRule rule, std::string path)
    : m_eRule(rule), m_paths{std::move(path)} {}

// The placed words go before the entries they show.
CExploration::~CExploration() {
    m_lines.Clear();
}

// Tries the lines in order and stops after the first with a hit. Within that line each word hit is
// hovered in turn, so the last one hit stays hovered. With no hit the hover is cleared.
bool CExploration::HoverAt(CPoint point, CRandom& random) {
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    for (int i = 0; i < LINE_COUNT && m_pHovered == nullptr; ++i) {
        // Each further hit on the line is tested where the reshuffles so far left it.
        for (const auto& word : m_lines[i]) {
            if (word->HitTest(point)) {
                HoverWord(word.get(), i, random);
            }
        }
    }
    return m_pHovered != nullptr;
}

// Where the step leads nowhere, the present hover stays.
bool CExploration::Step(CHoverStep step, CRandom& random) {
    const auto target = StepHover(m_lines, m_pHovered, m_nHoverLine, step);
    if (target) {
        HoverWord(target->word, target->line, random);
    }
    return target.has_value();
}

bool CExploration::Tick(CRandom& random) {
    if (m_pHovered == nullptr || m_bHeld) {
        return false;
    }
    Reshuffle(m_pHovered, random);
    return true;
}

// While held, the hover can still move, but neither HoverWord nor Tick changes the words shown.
bool CExploration::ToggleHeld() {
    m_bHeld = !m_bHeld;
    return false;
}

bool CExploration::ToggleFocus() {
    m_bFocus = !m_bFocus;
    return false;
}

std::string CExploration::CopiedText() const {
    return m_nHoverLine > -1 ? ShownLineText(m_lines, m_nHoverLine) : ShownText(m_lines);
}

std::string CExploration::SpokenLine() const {
    // A word longer than a line shows is spoken as far as the line shows it.
    constexpr std::size_t kSpokenWordBytes = 256;
    // With nothing hovered m_nHoverLine is -1, and the first line is spoken.
    return ShownLineText(m_lines, std::max(m_nHoverLine, 0), kSpokenWordBytes);
}

void CExploration::PlaceWord(std::string_view text, CPlacedWord*& last, int line) {
    CWordEntry* entry = m_words.AddOccurrence(text, m_pSurface);
    // LastPosition tells of the occurrence just added, so it must be read before another word goes
    // into the table.
    m_sequences.front().Add(static_cast<std::uint32_t>(m_words.LastPosition()));
    m_lines.Place(entry, last, line);
}

void CExploration::ClearLines() {
    // The hovered word belongs to m_lines, so the pointer is dropped before the words are.
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    m_lines.Clear();
}

void CExploration::Reshuffle(CPlacedWord* word, CRandom& random) {
    // A context of 1 gives an empty span, so no contexts to draw from; a context of 3 gives the
    // first two, those of 2 and of 3 words.
    const CReshuffleModel model{
        m_words, std::span(m_contexts).first(static_cast<std::size_t>(m_nContext - 1))};
    ::Reshuffle(word, random, &model);
}

void CExploration::KeepModes(const CExploration& previous) {
    m_bFocus = previous.m_bFocus;
    m_bHeld = previous.m_bHeld;
}

int CExploration::PageCount() const {
    return ::PageCount(Sequence().Size());
}

bool CExploration::ShowPage(int page) {
    // A page out of range shows the nearest there is. std::clamp needs PageCount() to be at least
    // 1, for a text without words too.
    page = std::clamp(page, 0, PageCount() - 1);
    // Asking for the page already shown keeps its hover and its reshuffled words.
    if (page == m_nPage) {
        return false;
    }
    ClearLines();
    m_nPage = page;
    const std::size_t first = static_cast<std::size_t>(page) * WORDS_PER_PAGE;
    const CWordSequence& sequence = Sequence();
    const std::size_t end = std::min(sequence.Size(), first + WORDS_PER_PAGE);
    CPlacedWord* last = nullptr;
    for (std::size_t i = first; i < end; ++i) {
        const CPagePlace place = PagePlaceOf(i);
        // A line's first word follows no other, so the chain of placed words starts afresh.
        if (place.index == 0) {
            last = nullptr;
        }
        m_lines.Place(m_words.Entries()[sequence[i]], last, place.line);
    }
    m_lines.Layout();
    return true;
}

// Puts the text's own words back in the hovered line. The placed words stay and only their entries
// change, so the hover remains valid.
bool CExploration::RestoreLine() {
    if (m_nHoverLine < 0) {
        return false;
    }
    std::size_t position = static_cast<std::size_t>(m_nPage) * WORDS_PER_PAGE +
                           static_cast<std::size_t>(m_nHoverLine) * WORDS_PER_LINE;
    for (const auto& word : m_lines[m_nHoverLine]) {
        word->m_pEntry = m_words.Entries()[Sequence()[position++]];
    }
    // The entries put back may differ in width from those they replace, so the line is laid out
    // again.
    m_lines.LayoutLine(m_nHoverLine);
    return true;
}

bool CExploration::FindWord(std::string_view query, CRandom& random) {
    // The query is cut under the text's own rule, so it matches the table's words; one that gives
    // no word or several is refused.
    const std::vector<std::string> words = WordsOf(query, m_eRule);
    if (words.size() != 1) {
        return false;
    }
    const std::size_t entry = m_words.PositionOf(words.front());
    if (entry == CPositionIndex::npos) {
        return false;
    }
    // Searching forward from the text's last word finds its first occurrence; a word of
    // an added text alone has none among the pages.
    const std::optional<std::size_t> first =
        Sequence().NextOccurrence(static_cast<std::uint32_t>(entry), Sequence().Size() - 1, true);
    if (!first) {
        return false;
    }
    ShowOccurrence(*first, random);
    return true;
}

bool CExploration::FindNext(bool forward, CRandom& random) {
    if (!m_found) {
        return false;
    }
    // Looks for the word the text has at m_found, whatever a reshuffle shows there now. That
    // position is itself an occurrence, so the search going round the text is taken to find one.
    ShowOccurrence(*Sequence().NextOccurrence(Sequence()[*m_found], *m_found, forward), random);
    return true;
}

void CExploration::ShowOccurrence(std::size_t position, CRandom& random) {
    const CPagePlace place = PagePlaceOf(position);
    // Must come before m_lines is indexed, since the line and index count within the page shown.
    // Turning the page also clears the hover, which is set again below.
    ShowPage(place.page);
    m_found = position;
    HoverWord(m_lines[place.line][static_cast<std::size_t>(place.index)].get(), place.line, random);
}

std::optional<std::size_t> CExploration::HoveredPosition() const {
    if (m_pHovered == nullptr) {
        return std::nullopt;
    }
    const auto& line = m_lines[m_nHoverLine];
    const auto index = std::find_if(line.begin(), line.end(),
                                    [this](const auto& word) { return word.get() == m_pHovered; }) -
                       line.begin();
    return static_cast<std::size_t>(m_nPage) * WORDS_PER_PAGE +
           static_cast<std::size_t>(m_nHoverLine) * WORDS_PER_LINE +
           static_cast<std::size_t>(index);
}

void CExploration::HoverWord(CPlacedWord* word, int line, CRandom& random) {
    m_pHovered = word;
    m_nHoverLine = line;
    if (!m_bHeld) {
        Reshuffle(word, random);
    }
}
