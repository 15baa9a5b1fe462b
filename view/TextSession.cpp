// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextSession.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "loader/TextEncoding.h"
#include "platform/Settings.h"

namespace {
// Turns each request for a text into a job for the loader, and shows what the job builds.
// Background requests meet in Make, whose callback hands the exploration to the window, emits a
// signal and then calls the asker's ended. ReadNow instead waits and returns the text to its
// caller. m_next holds the options for coming texts and the settings carry choices between runs;
// the toggles and choices save theirs only once they have taken effect, so a failed or cancelled
// load leaves both as they were.
QString LoadingLabel(const std::string& path) {
    return QString("Loading %1\u2026").arg(FileName(path));
}
}  // namespace

// The canonical path resolves links and "..", so a file reached through a link and directly has
// one key. It is empty for a file that does not exist, and then the absolute path serves.
std::string FileKey(const std::string& path) {
    const QFileInfo file(QFile::decodeName(path.c_str()));
    const QString canonical = file.canonicalFilePath();
    return QFile::encodeName(canonical.isEmpty() ? file.absoluteFilePath() : canonical)
        .toStdString();
}

QString FileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

QString TextsName(const CCorpus& corpus) {
    QStringList names;
    for (const std::string& path : corpus.Paths()) {
        names.append(FileName(path));
    }
    return names.join(" + ");
}

CTextSession::CTextSession(QWidget& owner, CSurfaceSource& surface, Show show)
    : m_surface(surface), m_show(std::move(show)), m_loader(owner) {}

void CTextSession::TakeRemembered() {
    const CSettings settings = CSettings::OfApp();
    if (settings.UnicodeLetters()) {
        m_next.rule = EWordRule::Unicode;
    }
    if (settings.WholeFile()) {
        m_next.whole = true;
    }
    // 0 means that nobody set a context. A stored number outside 1 to MAX_CONTEXT_WORDS, such as
    // 0, becomes 1, so the context is no longer 0 after this.
    if (m_next.context == 0) {
        const int words = settings.Context();
        m_next.context = words >= 1 && words <= MAX_CONTEXT_WORDS ? words : 1;
    }
}

// Works on a copy, so an encoding remembered for one file does not leak into m_next. An encoding
// set for the run comes first; the settings are asked only when it is empty.
CReadOptions CTextSession::OptionsFor(const std::string& path) const {
    CReadOptions options = m_next;
    if (options.encoding.empty()) {
        options.encoding = KnownEncoding(CSettings::OfApp().EncodingOf(FileKey(path)));
    }
    return options;
}

// Goes past Make: neither m_show nor the signals are used, and a cancelled or failed load comes
// back in the result for the caller to handle.
CLoadedText CTextSession::ReadNow(const std::string& path, const std::function<void()>& meanwhile) {
    return CExploration::Shown(
        m_loader.Wait(LoadingLabel(path), ReadingJob(path, OptionsFor(path)), meanwhile),
        m_surface);
}

void CTextSession::Open(const std::string& path, Ended ended) {
    Open(path, m_next.rule, std::move(ended));
}

// rule holds for this one reading; m_next keeps its own.
void CTextSession::Open(const std::string& path, EWordRule rule, Ended ended) {
    CReadOptions options = OptionsFor(path);
    options.rule = rule;
    Read(path, options, EFirstText::New, std::move(ended));
}

void CTextSession::Read(const std::string& path, const CReadOptions& options, EFirstText first,
                        Ended ended) {
    Make(LoadingLabel(path), path, first, ReadingJob(path, options), std::move(ended));
}

void CTextSession::Add(const CExploration& shown, const std::string& path, Ended ended) {
    // The job runs on another thread, so it takes its own corpus, path and context instead of
    // reaching into shown or this session. The lambda is mutable because it moves the corpus out
    // when it runs, which fits a job that is run once.
    Make(LoadingLabel(path), path, EFirstText::Same,
         CCorpusJob([corpus = shown.Corpus().Copy(), path,
                     context = m_next.context](CReadWatch watch) mutable {
             return CCorpus::AddText(std::move(corpus), path, context, std::move(watch));
         }),
         std::move(ended));
}

void CTextSession::RemoveAdded(const CExploration& shown) {
    // With a single path there is nothing to take away, and no load is started.
    if (shown.Paths().size() < 2) {
        return;
    }
    Make(QString("Taking the added texts away from %1\u2026").arg(FileName(shown.Path())),
         shown.Path(), EFirstText::Same,
         CCorpusJob([first = shown.Corpus().FirstText(),
                     context = m_next.context](CReadWatch watch) mutable {
             return CCorpus::KeepFirstText(std::move(first), context, std::move(watch));
         }),
         {});
}

void CTextSession::ToggleUnicode(const CExploration& shown) {
    CReadOptions options = OptionsFor(shown.Path());
    options.rule = shown.Rule() == EWordRule::Bytes ? EWordRule::Unicode : EWordRule::Bytes;
    // The settings alone take the new rule, once the text is shown; m_next.rule stays as it is.
    Read(shown.Path(), options, EFirstText::Same, [rule = options.rule](bool opened) {
        if (opened) {
            CSettings::OfApp().SetUnicodeLetters(rule == EWordRule::Unicode);
        }
    });
}

void CTextSession::ToggleWhole(const CExploration& shown) {
    CReadOptions options = OptionsFor(shown.Path());
    // The shown text's own rule is kept, so that this changes only how much of the file is read.
    // In the same way the next line turns round what the shown corpus was read with, which may
    // differ from m_next.whole.
    options.rule = shown.Rule();
    options.whole = !shown.Corpus().Options().whole;
    Read(shown.Path(), options, EFirstText::Same, [this, whole = options.whole](bool opened) {
        if (opened) {
            m_next.whole = whole;
            CSettings::OfApp().SetWholeFile(whole);
        }
    });
}

void CTextSession::ChooseEncoding(const CExploration& shown, std::string encoding) {
    // Only Unicode letters read a text through an encoding.
    const CReadOptions options{.rule = EWordRule::Unicode,
                               .encoding = encoding,
                               .context = m_next.context,
                               .whole = m_next.whole};
    // The options were built by hand because OptionsFor would replace an empty encoding with the
    // one remembered for the file, and Automatic could then not be chosen.
    Read(shown.Path(), options, EFirstText::Same,
         [this, path = shown.Path(), encoding](bool opened) {
             if (opened) {
                 // The reader's choice takes over from the run's encoding.
                 m_next.encoding.clear();
                 CSettings settings = CSettings::OfApp();
                 settings.SetEncodingOf(FileKey(path), encoding);
                 settings.SetUnicodeLetters(true);
             }
         });
}

void CTextSession::ChooseContext(CExploration& shown, int words) {
    // Captures by value, since the copy in the callback below runs after this call has returned.
    const auto chosen = [this, words] {
        m_next.context = words;
        CSettings::OfApp().SetContext(words);
    };
    // True means that the shown exploration has taken the new context itself, and no corpus is
    // built. Otherwise the contexts are counted on a copy in the background, and the choice is
    // stored once the result is shown.
    if (shown.SetContext(words)) {
        chosen();
        return;
    }
    Make(QString("Counting the contexts of %1\u2026").arg(TextsName(shown.Corpus())), shown.Path(),
         EFirstText::Same,
         CCorpusJob([corpus = shown.Corpus().Copy(), words](CReadWatch watch) mutable {
             return CCorpus::WithContexts(std::move(corpus), words, std::move(watch));
         }),
         [chosen](bool shownNow) {
             if (shownNow) {
                 chosen();
             }
         });
}

void CTextSession::Make(QString label, const std::string& path, EFirstText first, CCorpusJob job,
                        Ended ended) {
    // The callback holds its own copy of path. The argument may be shown.Path(), a string of the
    // very exploration that m_show can replace.
    m_loader.Start(std::move(label), std::move(job),
                   [this, first, path, ended = std::move(ended)](CBuiltCorpus built) {
                       // A cancelled load ends here, before any signal and without calling ended,
                       // so an asker must not count on being called back.
                       if (built.cancelled) {
                           return;
                       }
                       CLoadedText made = CExploration::Shown(std::move(built), m_surface);
                       // Noted now, because the pointer is moved from below and could no longer
                       // tell.
                       const bool shown = made.exploration != nullptr;
                       if (shown) {
                           m_show(std::move(made.exploration), first);
                           emit textShown();
                       } else {
                           emit loadFailed(path, made.failure);
                       }
                       // May be empty: RemoveAdded passes none, and calling an empty std::function
                       // throws.
                       if (ended) {
                           ended(shown);
                       }
                   });
}
