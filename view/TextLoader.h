// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "explore/Corpus.h"
#include "view/TextLoad.h"

class QWidget;

// Loads texts for a window without holding it up: each corpus is built on a thread of
// its own (CTextLoad) while a timer here watches it. A load that takes longer than
// about 300 ms shows a progress window over owner: its label ("Loading name…"), a bar
// and Cancel. One load at a time: a new one, or Cancel, gives up the one under way,
// whose thread then ends on its own.
class CTextLoader {
public:
    // Gets what a load came to, on the user-interface thread: a corpus, why there is
    // none, or cancelled.
    using Done = std::function<void(CBuiltCorpus)>;

    explicit CTextLoader(QWidget& owner);
    // Stops every reading still going and waits for their threads.
    ~CTextLoader();
    CTextLoader(const CTextLoader&) = delete;
    CTextLoader& operator=(const CTextLoader&) = delete;

    // Starts running job, in place of the load under way, which is cancelled; done is
    // called once, when it ends or is cancelled. label says what is done in the
    // progress window.
    void Start(QString label, CCorpusJob job, Done done);
    // Runs job as Start does and waits for it, with the progress window if it takes
    // long. For start-up, when no window shows yet: a short load is
    // waited for without running the event loop. meanwhile runs first, while the text
    // loads: work of the user-interface thread that would otherwise follow the load.
    CBuiltCorpus Wait(QString label, CCorpusJob job, const std::function<void()>& meanwhile);
    // Whether a load is under way.
    bool Loading() const { return m_pLoad != nullptr; }
    // Gives up the load under way, as its Cancel button does.
    void Cancel();

private:
    // Moves the bar, shows the progress window once the load has taken long, and ends
    // the load once its reading has; drops given-up loads whose threads have ended.
    void Poll();
    // The load under way ends with result; it is told after everything is tidied, since
    // what it does may run an event loop that polls again.
    void End(CBuiltCorpus result);

    QWidget& m_owner;
    std::unique_ptr<CTextLoad> m_pLoad;  // the load under way, if any
    Done m_done;
    QString m_strLabel;
    std::chrono::steady_clock::time_point m_started;
    std::uint64_t m_nStarted = 0;                  // the loads started so far
    std::unique_ptr<QProgressDialog> m_pProgress;  // shown once the load has taken long
    std::vector<std::unique_ptr<CTextLoad>> m_givenUp;
    QTimer m_poll;
};
