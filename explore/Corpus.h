// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/Provenance.h"
#include "explore/ReadOptions.h"
#include "model/ReadWatch.h"
#include "model/SequenceContexts.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"

class CCorpus;
class CStdioFile;
class CSurfaceSource;

// How far a builder has come is told in parts of this many.
inline constexpr std::uint64_t PROGRESS_END = 1 << 20;

// What a builder came to: a ready corpus, or why there is none.
struct CBuiltCorpus {
    std::unique_ptr<CCorpus> corpus;  // null when it could not be built
    std::string failure;              // why not, in plain words; empty on success
    // What the building raised, for a caller that lets it pass on; null otherwise.
    std::exception_ptr error;
    bool cancelled = false;  // the building was stopped: no corpus, and no failure

    // The failure that error, raised while building or showing, comes to: "out of
    // memory", else what() says. What is no std::exception is raised again.
    static CBuiltCorpus Failed(const std::exception_ptr& error);
};

// Whether a corpus keeps each text's words in order (CCorpus::Sequences), which pages,
// finding, contexts and the texts of a word need; counts and links alone do without,
// in less memory and time.
enum class ETextOrder { Kept, NotKept };

// A corpus's first text as it was read: enough to build its model again without the
// file, away from the thread that shows it.
struct CFirstText {
    CReadOptions options;
    std::string path;
    std::vector<std::string> entryTexts;  // the table's words, in entry order
    CWordSequence sequence;               // the text's words, as entry positions
    bool betweenMarks = false;            // as CCorpus::BetweenMarks
};

// What was read: the word table of one or more texts, each text's words in order and
// its path, the contexts counted over them all, and the options it was read with.
// Plain C++. Built on any one thread by the builders below, each of which can be
// watched and stopped, and handed over whole; from then on it is read, and its words
// are measured, on the thread that shows it.
class CCorpus {
public:
    // Reads the text at path under options, its contexts of up to options.context words
    // counted too. watch hears how far it has come, out of PROGRESS_END; a stop requested
    // through it ends the building, cancelled, within 64 KiB of input or 64 Ki words.
    // Fails for an empty path, a file that is not a regular file or cannot be opened or
    // read, a document that cannot be read (CDocumentError's reason), too many words,
    // or no memory.
    static CBuiltCorpus Read(const std::string& path, const CReadOptions& options,
                             CReadWatch watch = {});
    // Reads the text at path into corpus (a Copy, made on the thread that shows the
    // corpus copied) as a text of its own, under its rule and encoding, then counts the
    // contexts of up to context words over all its texts. Watched and failing as Read
    // is, and failing too when corpus holds CWordTable::MAX_TEXTS texts already.
    static CBuiltCorpus AddText(std::unique_ptr<CCorpus> corpus, const std::string& path,
                                int context, CReadWatch watch = {});
    // The corpus of first alone, built again exactly as it was read, with its contexts of
    // up to context words. watch hears how far the counting has come.
    static CBuiltCorpus KeepFirstText(CFirstText first, int context, CReadWatch watch = {});
    // corpus (a Copy) with its contexts of up to context words counted, those it lacks;
    // the exploration of it draws from that many.
    static CBuiltCorpus WithContexts(std::unique_ptr<CCorpus> corpus, int context,
                                     CReadWatch watch = {});

    // A corpus of one text, named path, with no words yet, to be read under options;
    // the builders keep the texts' order.
    explicit CCorpus(CReadOptions options, std::string path = {},
                     ETextOrder order = ETextOrder::Kept);
    CCorpus(const CCorpus&) = delete;
    CCorpus& operator=(const CCorpus&) = delete;

    // Steps of a building, before the corpus is shared; what a step raises passes on.
    //
    // Reads file, open already, to its end into the text being read, the last, cut under
    // the corpus's rule (and encoding); a document (ReadTextOf) as the UTF-8 text it
    // holds, raising CDocumentError where it cannot be read; either between Project
    // Gutenberg's marks unless read whole. size, when known, is the file's, to make room
    // for its words at once. watch hears the bytes read so far; a stop requested through
    // it raises CReadCancelled within 64 KiB. A read error raises CFileException, with
    // what was read before it counted.
    void ReadText(CStdioFile& file, std::optional<std::uintmax_t> size,
                  const CReadWatch& watch = {});
    // The words read from here on are those of the next text, named path. The contexts
    // counted so far are dropped: they are those of the texts without it. Raises
    // std::length_error, changing nothing, when the corpus holds CWordTable::MAX_TEXTS
    // texts already.
    void BeginText(std::string path);
    // Counts the contexts of up to words words that are not counted yet, from the texts'
    // order, which must be kept; watch hears the words counted so far.
    void CountContexts(int words, const CReadWatch& watch = {});
    // Adds one occurrence of text to the table and to the text being read; window goes
    // to an entry made, as for CWordTable::AddOccurrence.
    CWordEntry* AddWord(std::string_view text, CSurfaceSource* window);

    // Measures the table's words on surface from now on. On the thread that owns it.
    void SetMeasuring(CSurfaceSource& surface);

    // A copy of the texts, the model and the contexts counted, to build on elsewhere
    // without reading the texts again. Its words are measured afresh.
    std::unique_ptr<CCorpus> Copy() const;
    // The first text, to be built again alone (KeepFirstText).
    CFirstText FirstText() const;

    const CWordTable& Words() const { return m_words; }
    // The options it was read with; context is what its exploration starts drawing from.
    const CReadOptions& Options() const { return m_options; }
    // The first text's path: the text whose pages are shown.
    const std::string& Path() const { return m_paths.front(); }
    // Every text's path: the first, then those added to it.
    const std::vector<std::string>& Paths() const { return m_paths; }
    // Each text's words in order, as positions in Words().Entries(), the first text's
    // first; empty when the order is not kept.
    const std::vector<CWordSequence>& Sequences() const { return m_sequences; }
    const CWordSequence& Sequence() const { return m_sequences.front(); }
    // Which texts each word and pairing occurs in, from Sequences(): its index is made
    // on first use and kept until a word or text is added. Not while it is shared
    // between threads.
    const CProvenance& Provenance() const;
    // The contexts counted: of 2 words, then of 3.
    const std::vector<CSequenceContexts>& Contexts() const { return m_contexts; }
    // The longest context counted so far: 1 before any.
    int ContextsCounted() const { return 1 + static_cast<int>(m_contexts.size()); }
    // A text read alone that has no words under the byte rule and has words under
    // Unicode letters.
    bool OfferUnicode() const { return m_bOfferUnicode; }
    // Whether the first text was read between Project Gutenberg's start and end marks,
    // what stood outside them left out.
    bool BetweenMarks() const { return m_bBetweenMarks; }

private:
    // The words of every text together.
    std::uint64_t WordsOfTexts() const;
    // Counts the contexts of up to context words, told from from to PROGRESS_END through
    // watch, and makes context the one drawn from.
    void CountContextsFrom(int context, std::uint64_t from, const CReadWatch& watch);

    CWordTable m_words;
    std::vector<CWordSequence> m_sequences{1};
    std::vector<CSequenceContexts> m_contexts;
    mutable std::unique_ptr<CProvenance> m_pProvenance;  // made by Provenance()
    std::vector<std::string> m_paths;
    CReadOptions m_options;
    ETextOrder m_eOrder;
    bool m_bOfferUnicode = false;
    bool m_bBetweenMarks = false;
};
