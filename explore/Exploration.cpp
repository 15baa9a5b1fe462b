// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <algorithm>
#include <utility>

#include "explore/Pages.h"
#include "explore/Reshuffle.h"
#include "explore/ShownText.h"

// Runs the explorer: it turns a built corpus into pages of placed words and lets the hovered
// word's line be reshuffled. Load and Shown hand over a corpus, or the reason there is none; the
// constructor then lays out page 0. Pointing, stepping, finding and KeepPlace all end in
// HoverWord, which reshuffles unless the words are held. Page, line and index in the line together
// stand for a position in the first text, so a reshuffle must leave the number of words on a line
// as it was. m_pHovered points into m_lines and has to be dropped whenever these are cleared.
CLoadedText CExploration::Load(const std::string& path, EWordRule rule, CSurfaceSource& surface,
                               const std::string& encoding) {
    return Shown(CCorpus::Read(path, {.rule = rule, .encoding = encoding, .context = 1}), surface);
}

CLoadedText CExploration::Shown(CBuiltCorpus built, CSurfaceSource& surface) {
    if (built.corpus == nullptr) {
        // A cancelled building also arrives without a corpus but with an empty failure, so the
        // flag is passed on to tell the two apart.
        return {nullptr, std::move(built.failure), built.error, built.cancelled};
    }
    try {
        return {std::make_unique<CExploration>(std::move(built.corpus), surface), {}, nullptr};
    } catch (...) {
        // Laying out the first page can raise as well, and is reported like a failed building.
        // Failed raises again what is no std::exception, and that leaves this method.
        CBuiltCorpus failed = CBuiltCorpus::Failed(std::current_exception());
        return {nullptr, std::move(failed.failure), failed.error};
    }
}

// The context is read through m_pCorpus because the argument has been moved from, so m_pCorpus
// must be declared before m_nContext. Page -1 equals no real page, which keeps ShowPage(0) from
// returning early. The surface is set first, for the layout to measure on.
CExploration::CExploration(std::unique_ptr<CCorpus> corpus, CSurfaceSource& surface)
    : m_pCorpus(std::move(corpus)),
      m_nContext(m_pCorpus->Options().context),
      m_nPage(-1),
      m_pSurface(&surface) {
    m_pCorpus->SetMeasuring(surface);
    ShowPage(0);
}

// Starts without words and shows no page; PlaceWord then fills the table and the lines word by
// word.
CExploration::CExploration(CSurfaceSource& surface, EWordRule rule, std::string path)
    : m_pCorpus(std::make_unique<CCorpus>(CReadOptions{.rule = rule, .encoding = {}, .context = 1},
                                          std::move(path))),
      m_pSurface(&surface) {}

// The upper bound keeps Reshuffle's span within Contexts(): with contexts of 2 and 3 words
// counted, 1 to 3 are accepted and 4 is refused, the old value staying.
bool CExploration::SetContext(int words) {
    if (words < 1 || words > ContextsCounted()) {
        return false;
    }
    m_nContext = words;
    return true;
}

// The placed words go before the entries they show.
CExploration::~CExploration() {
    m_lines.Clear();
}

// The search ends with the first line that has a hit, but goes through the whole of that line, so
// the last word hit stays hovered. The found mark survives only if that is the word hovered
// before.
bool CExploration::HoverAt(CPoint point, CRandom& random) {
    const CPlacedWord* before = m_pHovered;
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
    m_bFoundMarked = m_bFoundMarked && m_pHovered == before;
    return m_pHovered != nullptr;
}

bool CExploration::Step(CHoverStep step, CRandom& random) {
    const auto target = StepHover(m_lines, m_pHovered, m_nHoverLine, step);
    if (target) {
        m_bFoundMarked = false;
        HoverWord(target->word, target->line, random);
    }
    return target.has_value();
}

// True only when the line was reshuffled, so false means the picture is unchanged.
bool CExploration::Tick(CRandom& random) {
    if (m_pHovered == nullptr || m_bHeld) {
        return false;
    }
    Reshuffle(m_pHovered, random);
    return true;
}

// While held, the hover can still move, but neither Tick nor HoverWord changes any words. The
// result is false either way, not the new state.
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
    return ShownLineText(m_lines, std::max(m_nHoverLine, 0), kSpokenWordBytes);
}

void CExploration::PlaceWord(std::string_view text, CPlacedWord*& last, int line) {
    m_lines.Place(m_pCorpus->AddWord(text, m_pSurface), last, line);
}

// m_found is left alone, so FindNext can go on after the page has been turned.
void CExploration::ClearLines() {
    m_bFoundMarked = false;
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    m_lines.Clear();
}

// A context of 1 passes no counted contexts, 2 passes the first, and 3 passes both that of 2 words
// and that of 3. The :: is needed because this method's name hides the free function.
void CExploration::Reshuffle(CPlacedWord* word, CRandom& random) {
    const CReshuffleModel model{
        Words(), std::span(m_pCorpus->Contexts()).first(static_cast<std::size_t>(m_nContext - 1))};
    ::Reshuffle(word, random, &model);
}

void CExploration::KeepModes(const CExploration& previous) {
    m_bFocus = previous.m_bFocus;
    m_bHeld = previous.m_bHeld;
}

// Takes over the page, clamped to this text's length, and the hover if the same word stands at the
// same position. Texts are compared rather than entries, as each exploration has its own table. If
// the previous word had been drawn there by a reshuffle, it may differ from the page's own, and
// then nothing is hovered.
void CExploration::KeepPlace(const CExploration& previous, CRandom& random) {
    ShowPage(previous.m_nPage);
    const std::optional<std::size_t> position = previous.HoveredPosition();
    if (!position || *position >= Sequence().Size()) {
        return;
    }
    const CPagePlace place = PagePlaceOf(*position);
    if (place.page != m_nPage) {
        return;
    }
    CPlacedWord* word = m_lines[place.line][static_cast<std::size_t>(place.index)].get();
    if (word->m_pEntry->Text() == previous.m_pHovered->m_pEntry->Text()) {
        HoverWord(word, place.line, random);
    }
}

int CExploration::PageCount() const {
    return ::PageCount(Sequence().Size());
}

bool CExploration::ShowPage(int page) {
    // std::clamp needs a lower bound no higher than the upper, so PageCount() must be at least 1
    // even for an empty text.
    page = std::clamp(page, 0, PageCount() - 1);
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
        // Index 0 begins a line, whose first word must not be joined to the last word of the line
        // above.
        if (place.index == 0) {
            last = nullptr;
        }
        m_lines.Place(Words().Entries()[sequence[i]], last, place.line);
    }
    m_lines.Layout();
    return true;
}

bool CExploration::RestoreLine() {
    if (m_nHoverLine < 0) {
        return false;
    }
    // The position of the line's first word in the text; the loop then gives each placed word the
    // entry that stands there in the sequence.
    std::size_t position = static_cast<std::size_t>(m_nPage) * WORDS_PER_PAGE +
                           static_cast<std::size_t>(m_nHoverLine) * WORDS_PER_LINE;
    for (const auto& word : m_lines[m_nHoverLine]) {
        word->m_pEntry = Words().Entries()[Sequence()[position++]];
        // The page's own word is the first text's again, in its colour.
        word->m_nText = 0;
        word->m_drawnFrom.reset();
    }
    // The restored words may differ in width from those they replace, so the line is laid out
    // again.
    m_lines.LayoutLine(m_nHoverLine);
    return true;
}

// The query is cut under the corpus's own rule and must give exactly one word. A search that fails
// leaves m_found as it was, so FindNext still follows the earlier word.
bool CExploration::FindWord(std::string_view query, CRandom& random) {
    const std::vector<std::string> words = WordsOf(query, Rule());
    if (words.size() != 1) {
        return false;
    }
    const std::size_t entry = Words().PositionOf(words.front());
    if (entry == CPositionIndex::npos) {
        return false;
    }
    // A word of an added text alone has no occurrence among the pages.
    const std::optional<std::size_t> first = FromShownPage(static_cast<std::uint32_t>(entry), true);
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
    const std::uint32_t entry = Sequence()[*m_found];
    const bool foundShown = PagePlaceOf(*m_found).page == m_nPage;
    // With the found word's page still shown, the search goes on from that word; after a page turn
    // it starts from the page now shown. Both results are used unchecked, since the entry stands
    // at *m_found and a search going round the text has at least that to come to.
    ShowOccurrence(foundShown ? *Sequence().NextOccurrence(entry, *m_found, forward)
                              : *FromShownPage(entry, forward),
                   random);
    return true;
}

std::optional<std::size_t> CExploration::FromShownPage(std::uint32_t entry, bool forward) const {
    const std::size_t size = Sequence().Size();
    // An empty text has no occurrence, and the remainders below would divide by zero.
    if (size == 0) {
        return std::nullopt;
    }
    const std::size_t first = static_cast<std::size_t>(m_nPage) * WORDS_PER_PAGE;
    const std::size_t end = std::min(size, first + WORDS_PER_PAGE);
    // The search looks past the position it is given, round the end.
    return Sequence().NextOccurrence(entry, forward ? (first + size - 1) % size : end % size,
                                     forward);
}

void CExploration::ShowOccurrence(std::size_t position, CRandom& random) {
    const CPagePlace place = PagePlaceOf(position);
    ShowPage(place.page);
    m_found = position;
    HoverWord(m_lines[place.line][static_cast<std::size_t>(place.index)].get(), place.line, random);
    // Set last, because turning the page goes through ClearLines, which takes the mark away.
    m_bFoundMarked = true;
}

// The reverse of PagePlaceOf, by where the word stands and not by what it now shows: a reshuffled
// word still gives the position its place had on the page.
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
