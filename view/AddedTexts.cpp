// SPDX-License-Identifier: GPL-3.0-or-later
// The view's commands that change what the shown text's model holds: texts added to it
// and taken away again, and how many words of context the neighbours are drawn from.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "platform/Settings.h"
#include "view/AddedTexts.h"
#include "view/PelmarShuffleView.h"
#include "view/TextLocator.h"

namespace {
QString FileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}
}  // namespace

// A stored value outside 1 to MAX_CONTEXT_WORDS is not clamped to the nearer end: 0 and
// MAX_CONTEXT_WORDS + 1 both give 1.
int RememberedContext() {
    const int words = CSettings::OfApp().Context();
    return words >= 1 && words <= MAX_CONTEXT_WORDS ? words : 1;
}

QString LoadingLabel(const std::string& path) {
    return QString("Loading %1\u2026").arg(FileName(path));
}

// Hands the job to m_loader and deals with its result in the callback. A cancelled job returns
// early, so the shown text stays and ended is not called; otherwise ended, if given, receives true
// when the new exploration is shown and false when none could be made. path serves only the
// failure message.
void CPelmarShuffleView::Make(QString label, const std::string& path, EFirstText first,
                              CCorpusJob job, std::function<void(bool)> ended) {
    m_loader.Start(std::move(label), std::move(job),
                   [this, first, path, ended = std::move(ended)](CBuiltCorpus built) {
                       if (built.cancelled) {
                           return;
                       }
                       // Read when the job has finished but before Show takes the new exploration,
                       // so it is the page the reader is on now, not the one from when the job
                       // began.
                       const int page = m_pExploration->Page();
                       CLoadedText made = CExploration::Shown(std::move(built), *this);
                       const bool shown = made.exploration != nullptr;
                       if (shown) {
                           Show(std::move(made.exploration));
                           // The first text is the same: the reader stays on its page.
                           if (first == EFirstText::Same && m_pExploration->ShowPage(page)) {
                               UpdateTitle();
                           }
                           RedrawWindow();
                       } else {
                           TellTextFailure(this, path, made.failure);
                       }
                       if (ended) {
                           ended(shown);
                       }
                   });
}

void CPelmarShuffleView::AddText(const std::string& path, std::function<void(bool)> ended) {
    // The job captures its own corpus copy, path and context, so it needs none of the view's
    // members when it runs. It is mutable because it moves the captured corpus out, which makes it
    // good for one run.
    Make(LoadingLabel(path), path, EFirstText::Same,
         CCorpusJob([corpus = m_pExploration->Corpus().Copy(), path,
                     context = m_nContext](CReadWatch watch) mutable {
             return CCorpus::AddText(std::move(corpus), path, context, std::move(watch));
         }),
         std::move(ended));
}

void CPelmarShuffleView::OnAddText() {
    if (!CanAddText()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, "Add Text", QFileInfo(QFile::decodeName(m_pExploration->Path().c_str())).path(),
        "Text files (*.txt and names without a dot);;All Files (*)");
    if (!path.isEmpty()) {
        AddText(QFile::encodeName(path).toStdString());
    }
}

bool CPelmarShuffleView::CanAddText() const {
    // Strictly less, so that one more text still fits: with MAX_TEXTS - 1 paths the last can be
    // added, with MAX_TEXTS none.
    return m_pExploration->Paths().size() < static_cast<std::size_t>(CWordTable::MAX_TEXTS);
}

void CPelmarShuffleView::OnRemoveAddedTexts() {
    // A single path means nothing has been added to the first text, so no job is started.
    if (m_pExploration->Paths().size() < 2) {
        return;
    }
    Make(QString("Taking the added texts away from %1\u2026").arg(FileName(m_pExploration->Path())),
         m_pExploration->Path(), EFirstText::Same,
         CCorpusJob([first = m_pExploration->Corpus().FirstText(),
                     context = m_nContext](CReadWatch watch) mutable {
             return CCorpus::KeepFirstText(std::move(first), context, std::move(watch));
         }));
}

void CPelmarShuffleView::OnContext(int words) {
    // Captures words by value because the copy held by Make's callback runs after OnContext has
    // returned.
    const auto chosen = [this, words] {
        m_nContext = words;
        CSettings::OfApp().SetContext(words);
    };
    // When SetContext accepts the number, no job is needed. Otherwise the contexts are counted
    // first, and m_nContext and the setting change only once the result is shown; a cancelled or
    // failed count leaves both as they were.
    if (m_pExploration->SetContext(words)) {
        chosen();
        return;
    }
    Make(QString("Counting the contexts of %1\u2026").arg(TextsName()), m_pExploration->Path(),
         EFirstText::Same,
         CCorpusJob([corpus = m_pExploration->Corpus().Copy(), words](CReadWatch watch) mutable {
             return CCorpus::WithContexts(std::move(corpus), words, std::move(watch));
         }),
         [chosen](bool shown) {
             if (shown) {
                 chosen();
             }
         });
}

QString CPelmarShuffleView::TextsName() const {
    QStringList names;
    for (const std::string& path : m_pExploration->Paths()) {
        names.append(FileName(path));
    }
    // Paths /a/one.txt and /b/two.txt give "one.txt + two.txt".
    return names.join(" + ");
}
