// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "explore/Exploration.h"
#include "explore/ReadOptions.h"
#include "view/TextLoader.h"

class CSurfaceSource;
class QWidget;

// What the window reads and how: the options the next text is read with and their
// memory in the settings, and the loads that build a corpus in the background. Each
// corpus built becomes an exploration, laid out on the window's surface and handed to
// the window's show function; then the listeners hear textShown, or loadFailed when
// the text could not be read. A cancelled load changes nothing and tells nobody.
class CTextSession : public QObject {
    Q_OBJECT

public:
    // Whether a corpus built reads the shown one's first text again (added texts, another
    // rule, encoding or context), where the reader's place then stays.
    enum class EFirstText { New, Same };
    using Show = std::function<void(std::unique_ptr<CExploration>, EFirstText)>;
    // Whether the text was shown, for the one who asked; not told of a cancelled load.
    using Ended = std::function<void(bool shown)>;

    // owner holds the progress window; surface measures the words laid out.
    CTextSession(QWidget& owner, CSurfaceSource& surface, Show show);

    // The options the next text is read with. Before the window's creation a caller
    // may set them; creation fills the rest from the settings (TakeRemembered). An
    // encoding set here holds for every text of the run until one is chosen from the
    // menu; without it each text is read in the encoding chosen for it, else as its
    // head tells.
    const CReadOptions& Next() const { return m_next; }
    void SetRule(EWordRule rule) { m_next.rule = rule; }
    void SetEncoding(std::string encoding) { m_next.encoding = std::move(encoding); }
    // 0 until a caller or the settings give it.
    void SetContext(int words) { m_next.context = words; }
    // Set here, whole files hold for the run until Whole File is toggled.
    void SetWhole(bool whole) { m_next.whole = whole; }
    // The remembered settings turn Unicode letters and whole files on (never off) and
    // fill a context that nobody set.
    void TakeRemembered();

    // Reads the text at path under the next options and lays out its first page,
    // waiting for it, with the progress window if that takes long: for start-up, when
    // no window shows yet. meanwhile runs while the text is read.
    CLoadedText ReadNow(const std::string& path, const std::function<void()>& meanwhile);
    // Open Text, a dropped file: the text at path in place of the shown one, under the
    // next options, or under rule.
    void Open(const std::string& path, Ended ended = {});
    void Open(const std::string& path, EWordRule rule, Ended ended = {});
    // Add Text: the text at path added to shown's corpus as a text of its own.
    void Add(const CExploration& shown, const std::string& path, Ended ended = {});
    // Remove Added Texts: shown's first text alone again; nothing without added texts.
    void RemoveAdded(const CExploration& shown);
    // Unicode Letters: the shown text again under the other rule, remembered.
    void ToggleUnicode(const CExploration& shown);
    // Whole File: the shown text again, read whole or between Project Gutenberg's
    // marks, as it was not; once it is shown, the next texts are read so, remembered.
    void ToggleWhole(const CExploration& shown);
    // An encoding from the Encoding menu (empty: Automatic): the shown text again under
    // Unicode letters, read in it; once it is shown, the rule is remembered, and the
    // encoding for that file alone.
    void ChooseEncoding(const CExploration& shown, std::string encoding);
    // Context: neighbours drawn from words of context, counted first in the background
    // where they are not yet; remembered once they are in use.
    void ChooseContext(CExploration& shown, int words);

    bool Loading() const { return m_loader.Loading(); }

signals:
    void textShown();
    // The text at path could not be read, for reason, in plain words.
    void loadFailed(const std::string& path, const std::string& reason);

private:
    // The next options, in the encoding that path is to be read in.
    CReadOptions OptionsFor(const std::string& path) const;
    // Reads the text at path under options in place of the shown one.
    void Read(const std::string& path, const CReadOptions& options, EFirstText first, Ended ended);
    // Runs job in the background and shows the corpus it builds; path names the text
    // that a failure is told of, label the work.
    void Make(QString label, const std::string& path, EFirstText first, CCorpusJob job,
              Ended ended);

    CSurfaceSource& m_surface;
    Show m_show;
    CReadOptions m_next{.rule = EWordRule::Bytes, .encoding = {}, .context = 0};
    // Last, so that no load outlives what it shows into.
    CTextLoader m_loader;
};

// The one name of the file at path, whichever way it was reached: what the settings
// remember a file by.
std::string FileKey(const std::string& path);
// How the reader names the text at path: its file name.
QString FileName(const std::string& path);
// The file names of a corpus's texts, "a.txt + b.txt".
QString TextsName(const CCorpus& corpus);
