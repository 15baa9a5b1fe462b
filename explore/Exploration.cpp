// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "explore/Pages.h"
#include "explore/Reshuffle.h"
#include "explore/ShownText.h"
#include "platform/RegularFile.h"
#include "platform/StdioFile.h"

namespace {
// What loading came to when error was raised; what is no std::exception passes on.
CLoadedText FailureOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory", error};
    } catch (const std::exception& raised) {
        return {nullptr, raised.what(), error};
    }
}
}  // namespace

CLoadedText CExploration::Load(const std::string& path, EWordRule rule, CSurfaceSource& surface,
                               const std::string& encoding) {
    return ShowFirstPage(Read(path, rule, encoding), surface);
}

CLoadedText CExploration::Read(const std::string& path, EWordRule rule, const std::string& encoding,
                               CReadWatch watch) {
    if (path.empty()) {
        return {nullptr, RegularFileError(ENOENT), nullptr};
    }
    CStdioFile file;
    if (!file.Open(path)) {
        return {nullptr, RegularFileError(errno), nullptr};
    }
    try {
        std::unique_ptr<CExploration> exploration(new CExploration(rule, path));
        exploration->m_strEncoding = encoding;
        CCountingStream stream(file, std::move(watch));
        // No surface: the words are measured once the first page is laid out.
        ReadIntoTable(
            stream, rule, exploration->m_words, nullptr,
            [&](CWordEntry*) {
                exploration->m_sequence.Add(
                    static_cast<std::uint32_t>(exploration->m_words.LastPosition()));
            },
            encoding);
        exploration->m_sequence.Compact();
        file.Close();
        exploration->m_bOfferUnicode = rule == EWordRule::Bytes &&
                                       exploration->m_words.Entries().empty() &&
                                       FileHasUnicodeWords(path);
        return {std::move(exploration), {}, nullptr};
    } catch (const CReadCancelled&) {
        return {nullptr, {}, nullptr, true};
    } catch (...) {
        return FailureOf(std::current_exception());
    }
}

CLoadedText CExploration::ShowFirstPage(CLoadedText read, CSurfaceSource& surface) {
    if (read.exploration == nullptr) {
        return read;
    }
    try {
        read.exploration->m_pSurface = &surface;
        read.exploration->m_words.Context().m_pMeasureWnd = &surface;
        read.exploration->m_nPage = -1;
        read.exploration->ShowPage(0);
        return read;
    } catch (...) {
        return FailureOf(std::current_exception());
    }
}

CExploration::CExploration(CSurfaceSource& surface, EWordRule rule, std::string path)
    : m_eRule(rule), m_strPath(std::move(path)), m_pSurface(&surface) {}

CExploration::CExploration(EWordRule rule, std::string path)
    : m_eRule(rule), m_strPath(std::move(path)) {}

// The placed words go before the entries they show.
CExploration::~CExploration() {
    m_lines.Clear();
}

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
    return ShownLineText(m_lines, std::max(m_nHoverLine, 0));
}

void CExploration::PlaceWord(std::string_view text, CPlacedWord*& last, int line) {
    CWordEntry* entry = m_words.AddOccurrence(text, m_pSurface);
    m_sequence.Add(static_cast<std::uint32_t>(m_words.LastPosition()));
    m_lines.Place(entry, last, line);
}

void CExploration::ClearLines() {
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    m_lines.Clear();
}

void CExploration::Reshuffle(CPlacedWord* word, CRandom& random) {
    ::Reshuffle(word, random);
}

void CExploration::KeepModes(const CExploration& previous) {
    m_bFocus = previous.m_bFocus;
    m_bHeld = previous.m_bHeld;
}

int CExploration::PageCount() const {
    return ::PageCount(m_sequence.Size());
}

bool CExploration::ShowPage(int page) {
    page = std::clamp(page, 0, PageCount() - 1);
    if (page == m_nPage) {
        return false;
    }
    ClearLines();
    m_nPage = page;
    const std::size_t first = static_cast<std::size_t>(page) * WORDS_PER_PAGE;
    const std::size_t end = std::min(m_sequence.Size(), first + WORDS_PER_PAGE);
    CPlacedWord* last = nullptr;
    for (std::size_t i = first; i < end; ++i) {
        const CPagePlace place = PagePlaceOf(i);
        if (place.index == 0) {
            last = nullptr;
        }
        m_lines.Place(m_words.Entries()[m_sequence[i]].get(), last, place.line);
    }
    m_lines.Layout();
    return true;
}

bool CExploration::RestoreLine() {
    if (m_nHoverLine < 0) {
        return false;
    }
    std::size_t position = static_cast<std::size_t>(m_nPage) * WORDS_PER_PAGE +
                           static_cast<std::size_t>(m_nHoverLine) * WORDS_PER_LINE;
    for (const auto& word : m_lines[m_nHoverLine]) {
        word->m_pEntry = m_words.Entries()[m_sequence[position++]].get();
    }
    m_lines.LayoutLine(m_nHoverLine);
    return true;
}

bool CExploration::FindWord(std::string_view query, CRandom& random) {
    const std::vector<std::string> words = WordsOf(query, m_eRule);
    if (words.size() != 1) {
        return false;
    }
    const std::size_t entry = m_words.PositionOf(words.front());
    if (entry == CPositionIndex::npos) {
        return false;
    }
    // Searching forward from the text's last word finds its first occurrence.
    ShowOccurrence(
        *m_sequence.NextOccurrence(static_cast<std::uint32_t>(entry), m_sequence.Size() - 1, true),
        random);
    return true;
}

bool CExploration::FindNext(bool forward, CRandom& random) {
    if (!m_found) {
        return false;
    }
    ShowOccurrence(*m_sequence.NextOccurrence(m_sequence[*m_found], *m_found, forward), random);
    return true;
}

void CExploration::ShowOccurrence(std::size_t position, CRandom& random) {
    const CPagePlace place = PagePlaceOf(position);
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
