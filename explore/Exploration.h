// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/HoverNavigation.h"
#include "explore/LineTable.h"
#include "explore/ReadOptions.h"
#include "explore/TextRecipe.h"
#include "loader/CountingStream.h"
#include "loader/ReadWords.h"
#include "model/Random.h"
#include "model/SequenceContexts.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"
#include "platform/Geometry.h"

class CExploration;
class CSurfaceSource;

// How far CExploration::Make has come is told in parts of this many.
inline constexpr std::uint64_t PROGRESS_END = 1 << 20;

// What loading a text came to: a ready exploration, or why there is none.
struct CLoadedText {
    std::unique_ptr<CExploration> exploration;  // null when the text could not be loaded
    std::string failure;                        // why not, in plain words; empty on success
    // What the reading raised, for a caller that lets it pass on; null otherwise.
    std::exception_ptr error;
    bool cancelled = false;  // the reading was stopped: no exploration, and no failure
};

// One text being explored: its word table, its 22 shown lines, the hovered word, and
// whether the words are held still and the other lines greyed. Plain C++: it draws
// and measures through the surface it was loaded with, and answers whether the
// picture must be painted anew after each operation. Not shared between threads: one
// that is read on another (Read) is handed over once read.
class CExploration {
public:
    // Reads the text at path under rule: every word into the word table and the
    // sequence, the first page also onto the lines, which are then laid out, with
    // words measured on surface (which must outlive the exploration). Unicode letters
    // read it in encoding when one is named (one of KNOWN_ENCODINGS). Fails for an
    // empty path, a file that is not a regular file or cannot be opened or read, too
    // many words, or no memory; nothing of an exploration is left then.
    static CLoadedText Load(const std::string& path, EWordRule rule, CSurfaceSource& surface,
                            const std::string& encoding = {});
    // Load in two halves, so that the reading can run on a thread of its own. Read
    // touches no surface: it reads the words into a new exploration that shows no page
    // yet, telling watch how far it has come; a stop requested through watch ends it
    // within 64 KiB of input, cancelled. ShowFirstPage, on the thread that owns
    // surface, lays out that exploration's first page, measuring on surface; a failed
    // or cancelled read passes through.
    static CLoadedText Read(const std::string& path, EWordRule rule,
                            const std::string& encoding = {}, CReadWatch watch = {});
    static CLoadedText ShowFirstPage(CLoadedText read, CSurfaceSource& surface);
    // What Read does, for any recipe: the base's texts built again as they were read,
    // then the recipe's text read and added to them as a text of its own, then the
    // contexts of the recipe's length counted. watch hears how far it has come, out of
    // PROGRESS_END. Fails as Read does, and when the base holds CWordTable::MAX_TEXTS
    // texts already.
    static CLoadedText Make(CTextRecipe recipe, CReadWatch watch = {});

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

    const CWordTable& Words() const { return m_words; }
    const CLineTable& Lines() const { return m_lines; }
    CPlacedWord* Hovered() const { return m_pHovered; }
    int HoverLine() const { return m_nHoverLine; }
    bool Focus() const { return m_bFocus; }
    bool Held() const { return m_bHeld; }
    EWordRule Rule() const { return m_eRule; }
    // The encoding the text was read in by name; empty when its head told it.
    const std::string& Encoding() const { return m_strEncoding; }
    // The first text's path: the text whose pages are shown.
    const std::string& Path() const { return m_paths.front(); }
    // Every text of the model: the first, then those added to it (Make).
    const std::vector<std::string>& Paths() const { return m_paths; }
    // The first count texts, to be made again (Make).
    CTextSet TextSet(std::size_t count) const;
    // A copy of the texts, the model and the contexts counted, showing no page yet: for
    // Make to go on from on another thread, without building the model again.
    std::unique_ptr<CExploration> Copy() const;

    // How many words of context the reshuffle draws neighbours from: 1, a word's own
    // links, or the sequence of 2 or 3 that the hovered word makes with the words shown
    // next to it, falling back to shorter ones where that sequence never had such a
    // neighbour. False, with nothing changed, while the contexts of that length are not
    // counted.
    bool SetContext(int words);
    int Context() const { return m_nContext; }
    // The longest context counted so far: 1 before any.
    int ContextsCounted() const { return 1 + static_cast<int>(m_contexts.size()); }
    // Counts the contexts of up to words words that are not counted yet; watch hears
    // the words counted so far. Before the exploration is shared: not on a shown one.
    void CountContexts(int words, const CReadWatch& watch = {});
    const std::vector<CSequenceContexts>& Contexts() const { return m_contexts; }
    // A text without words under the byte rule that has words under Unicode letters.
    bool OfferUnicode() const { return m_bOfferUnicode; }

    // Carries the reader's focus mode and hold over to the exploration that follows.
    void KeepModes(const CExploration& previous);

    // The shown page, from 0, and how many the text fills.
    int Page() const { return m_nPage; }
    int PageCount() const;
    // Shows page, held to the text's pages, laid out as the first, with no word
    // hovered; the modes stay. True when the page changed.
    bool ShowPage(int page);
    // Backspace: the hovered line shows the page's own words again, laid out afresh;
    // reshuffling goes on from there. True when a line was hovered.
    bool RestoreLine();

    // Folds query as the rule folds the text's words and shows its first occurrence,
    // hovered. False, with nothing changed, for a query that is not one word of the
    // text.
    bool FindWord(std::string_view query, CRandom& random = ProcessRandom());
    // F3 and Shift+F3: the next or previous occurrence of the word found last, round
    // the text's end. False when nothing was found yet.
    bool FindNext(bool forward, CRandom& random = ProcessRandom());
    // Shows the page of the word at position of the text, with that word hovered, and
    // makes it the one found.
    void ShowOccurrence(std::size_t position, CRandom& random = ProcessRandom());

    // The first text's words in order, as positions in Words().Entries().
    const CWordSequence& Sequence() const { return m_sequences.front(); }
    // Where in the text the hovered word was placed from, when one is hovered.
    std::optional<std::size_t> HoveredPosition() const;

private:
    // An exploration to be read, with no surface yet.
    CExploration(EWordRule rule, std::string path);
    // Reads the text at path into the table and the last sequence, telling watch how
    // much of the file is read, the whole file being ends. A failure to
    // open or read it comes back in plain words; empty on success.
    std::string ReadText(const std::string& path, const std::string& encoding,
                         const CReadWatch& watch, std::uint64_t ends);
    // The words of every text together.
    std::uint64_t WordsOfTexts() const;
    // A new exploration holding set's texts again, as they were read.
    static std::unique_ptr<CExploration> Rebuilt(CTextSet set, const CReadWatch& watch);
    // A hit by pointer or key: word is hovered and, unless held, reshuffled.
    void HoverWord(CPlacedWord* word, int line, CRandom& random);

    // The table first: the placed words go before the entries they show.
    CWordTable m_words;
    std::vector<CWordSequence> m_sequences{1};  // each text's, the first text's first
    std::vector<CSequenceContexts> m_contexts;  // of 2 words, then of 3
    int m_nContext = 1;
    CLineTable m_lines;
    int m_nPage = 0;
    std::optional<std::size_t> m_found;  // the position found last
    CPlacedWord* m_pHovered = nullptr;   // not owned; null exactly when m_nHoverLine is -1
    int m_nHoverLine = -1;
    bool m_bFocus = true;
    bool m_bHeld = false;
    EWordRule m_eRule;
    std::string m_strEncoding;
    std::vector<std::string> m_paths;
    CSurfaceSource* m_pSurface = nullptr;
    bool m_bOfferUnicode = false;
};
