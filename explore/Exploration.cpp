// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

#include "explore/Reshuffle.h"
#include "explore/ShownText.h"
#include "platform/RegularFile.h"
#include "platform/StdioFile.h"

CLoadedText CExploration::Load(const std::string& path, EWordRule rule, CSurfaceSource& surface) {
    if (path.empty()) {
        return {nullptr, RegularFileError(ENOENT), nullptr};
    }
    CStdioFile file;
    if (!file.Open(path)) {
        return {nullptr, RegularFileError(errno), nullptr};
    }
    try {
        auto exploration = std::make_unique<CExploration>(surface, rule, path);
        exploration->Read(file);
        file.Close();
        exploration->m_bOfferUnicode = rule == EWordRule::Bytes &&
                                       exploration->m_words.Entries().empty() &&
                                       FileHasUnicodeWords(path);
        return {std::move(exploration), {}, nullptr};
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory", std::current_exception()};
    } catch (const std::exception& error) {
        return {nullptr, error.what(), std::current_exception()};
    }
}

CExploration::CExploration(CSurfaceSource& surface, EWordRule rule, std::string path)
    : m_eRule(rule), m_strPath(std::move(path)), m_surface(surface) {}

// The placed words go before the entries they show.
CExploration::~CExploration() {
    m_lines.Clear();
}

template <class Stream>
void CExploration::Read(Stream& stream) {
    int line = 0;  // rises without bound
    int onLine = 0;
    CPlacedWord* last = nullptr;
    ReadIntoTable(stream, m_eRule, m_words, &m_surface, [&](CWordEntry* entry) {
        m_lines.Place(entry, last, line);
        if (++onLine == WORDS_PER_LINE) {
            ++line;
            onLine = 0;
            last = nullptr;
        }
    });
    m_lines.Layout();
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
    m_lines.Place(m_words.AddOccurrence(text, &m_surface), last, line);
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

void CExploration::HoverWord(CPlacedWord* word, int line, CRandom& random) {
    m_pHovered = word;
    m_nHoverLine = line;
    if (!m_bHeld) {
        Reshuffle(word, random);
    }
}
