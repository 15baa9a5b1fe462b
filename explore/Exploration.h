// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/Corpus.h"
#include "explore/HoverNavigation.h"
#include "explore/LineTable.h"
#include "loader/ReadWords.h"
#include "model/Random.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"
#include "platform/Geometry.h"

class CExploration;
class CSurfaceSource;

// What loading a text for showing came to: a ready exploration, or why there is none.
struct CLoadedText {
    std::unique_ptr<CExploration> exploration;  // null when the text could not be loaded
    std::string failure;                        // why not, in plain words; empty on success
    // What the reading raised, for a caller that lets it pass on; null otherwise.
    std::exception_ptr error;
    bool cancelled = false;  // the reading was stopped: no exploration, and no failure
};

// One reading of a corpus: its 22 shown lines, the page, the hovered word, the word
// found, and whether the words are held still and the other lines greyed. Plain C++:
// it draws and measures through the surface it was made with, and answers whether the
// picture must be painted anew after each operation. Not shared between threads.
class CExploration {
public:
    // Reads the text at path under rule (in encoding, as CReadOptions says) and shows
    // it: CCorpus::Read, then Shown, on this thread.
    static CLoadedText Load(const std::string& path, EWordRule rule, CSurfaceSource& surface,
                            const std::string& encoding = {});
    // The exploration of the corpus built, its first page laid out on surface; a failed
    // or cancelled build passes through, and a failure to lay the page out (no memory)
    // leaves no exploration either.
    static CLoadedText Shown(CBuiltCorpus built, CSurfaceSource& surface);

    // Explores corpus, measuring on surface (which must outlive the exploration) on the
    // thread that owns it: its first page is laid out, drawing neighbours from the
    // context it was read with.
    CExploration(std::unique_ptr<CCorpus> corpus, CSurfaceSource& surface);
    // An exploration of no text yet, measuring on surface; path names the text that
    // rule is to read, for an exploration filled word by word (PlaceWord).
    explicit CExploration(CSurfaceSource& surface, EWordRule rule = EWordRule::Bytes,
                          std::string path = {});

    CExploration(const CExploration&) = delete;
    CExploration& operator=(const CExploration&) = delete;
    ~CExploration();

    // The pointer at point, in picture units: the word hit, the upper line's where
    // words of two lines lie under it, is hovered and, unless held, reshuffled. True
    // when a word was hit; a point on no word clears the hover and asks no repaint.
    bool HoverAt(CPoint point, CRandom& random = ProcessRandom());
    // A step of the hover by key; true when it found a word, hovered as by the pointer.
    bool Step(CHoverStep step, CRandom& random = ProcessRandom());
    // A tick of the shuffle timer: the hovered word is reshuffled unless held. True
    // when it was.
    bool Tick(CRandom& random = ProcessRandom());
    // Space and F1. Neither repaints: a change shows with the next tick or hover.
    bool ToggleHeld();
    bool ToggleFocus();

    // What Copy puts on the clipboard: the hovered line's words, else every line's.
    std::string CopiedText() const;
    // What a screen reader hears: the hovered line's words, else the top line's.
    std::string SpokenLine() const;

    // Adds one occurrence of text to the table and, on a shown line, places it right
    // of last; what loading does with every word.
    void PlaceWord(std::string_view text, CPlacedWord*& last, int line);
    // Deletes every placed word, and with them the hover.
    void ClearLines();
    void Reshuffle(CPlacedWord* word, CRandom& random = ProcessRandom());

    // What is explored, and what of it the rest of the program reads most.
    const CCorpus& Corpus() const { return *m_pCorpus; }
    const CWordTable& Words() const { return m_pCorpus->Words(); }
    EWordRule Rule() const { return m_pCorpus->Options().rule; }
    // The encoding the text was read in by name; empty when its head told it.
    const std::string& Encoding() const { return m_pCorpus->Options().encoding; }
    const std::string& Path() const { return m_pCorpus->Path(); }
    const std::vector<std::string>& Paths() const { return m_pCorpus->Paths(); }
    int ContextsCounted() const { return m_pCorpus->ContextsCounted(); }
    bool OfferUnicode() const { return m_pCorpus->OfferUnicode(); }
    const CLineTable& Lines() const { return m_lines; }
    CPlacedWord* Hovered() const { return m_pHovered; }
    int HoverLine() const { return m_nHoverLine; }
    bool Focus() const { return m_bFocus; }
    bool Held() const { return m_bHeld; }

    // How many words of context the reshuffle draws neighbours from: 1, a word's own
    // links, or the sequence of 2 or 3 that the hovered word makes with the words shown
    // next to it, falling back to shorter ones where that sequence never had such a
    // neighbour. False, with nothing changed, while the contexts of that length are not
    // counted.
    bool SetContext(int words);
    int Context() const { return m_nContext; }

    // Carries the reader's focus mode and hold over to the exploration that follows.
    void KeepModes(const CExploration& previous);
    // The same text read again: shows the page previous shows (its last where this
    // reading has fewer) and hovers the word at previous's hovered place where this
    // reading has the same word there.
    void KeepPlace(const CExploration& previous, CRandom& random = ProcessRandom());

    // The shown page, from 0, and how many the text fills.
    int Page() const { return m_nPage; }
    int PageCount() const;
    // Shows page, held to the text's pages, laid out as the first, with no word
    // hovered; the modes stay. True when the page changed.
    bool ShowPage(int page);
    // Backspace: the hovered line shows the page's own words again, laid out afresh;
    // reshuffling goes on from there. True when a line was hovered.
    bool RestoreLine();

    // Folds query as the rule folds the text's words and shows its first occurrence
    // from the shown page on, round the text's end, hovered. False, with nothing
    // changed, for a query that is not one word of the text.
    bool FindWord(std::string_view query, CRandom& random = ProcessRandom());
    // F3 and Shift+F3: the next or previous occurrence of the word found last, from
    // that occurrence while its page is shown, else from the shown page (forward from
    // its first word, backward from its last), round the text's end. False when
    // nothing was found yet.
    bool FindNext(bool forward, CRandom& random = ProcessRandom());
    // Shows the page of the word at position of the text, with that word hovered and
    // marked, and makes it the one found.
    void ShowOccurrence(std::size_t position, CRandom& random = ProcessRandom());
    // Whether the hovered word is the one found, marked so that it is seen before its
    // neighbours change: from a find until the hover moves.
    bool FoundMarked() const { return m_bFoundMarked; }
    // Where the word found last stands in the text; none before a find.
    std::optional<std::size_t> Found() const { return m_found; }

    // The first text's words in order, as positions in Words().Entries().
    const CWordSequence& Sequence() const { return m_pCorpus->Sequence(); }
    // Where in the text the hovered word was placed from, when one is hovered.
    std::optional<std::size_t> HoveredPosition() const;

private:
    // A hit by pointer or key: word is hovered and, unless held, reshuffled.
    void HoverWord(CPlacedWord* word, int line, CRandom& random);
    // The first occurrence of entry from the shown page: forward from its first word,
    // backward from its last, round the text's end.
    std::optional<std::size_t> FromShownPage(std::uint32_t entry, bool forward) const;

    // The corpus first: the placed words go before the entries they show.
    std::unique_ptr<CCorpus> m_pCorpus;  // never null
    int m_nContext = 1;
    CLineTable m_lines;
    int m_nPage = 0;
    std::optional<std::size_t> m_found;  // the position found last
    bool m_bFoundMarked = false;
    CPlacedWord* m_pHovered = nullptr;  // not owned; null exactly when m_nHoverLine is -1
    int m_nHoverLine = -1;
    bool m_bFocus = true;
    bool m_bHeld = false;
    CSurfaceSource* m_pSurface = nullptr;
};
