// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "explore/Corpus.h"

// Work that builds a corpus, watched and stoppable through the CReadWatch it is given:
// one of CCorpus's builders with its arguments. Run once.
using CCorpusJob = std::packaged_task<CBuiltCorpus(CReadWatch)>;

// The job that reads the text at path under options (CCorpus::Read).
CCorpusJob ReadingJob(std::string path, CReadOptions options);

// One corpus built on a thread of its own by a job. The thread shares with its owner
// only how far it has come, the stop request and, once it has ended, what it built,
// handed over through the job's future.
class CTextLoad {
public:
    explicit CTextLoad(CCorpusJob job);
    // Stops the building, if it is still going, and waits for the thread.
    ~CTextLoad();
    CTextLoad(const CTextLoad&) = delete;
    CTextLoad& operator=(const CTextLoad&) = delete;

    // How far it has come, out of PROGRESS_END.
    int Progress() const { return m_nProgress.load(std::memory_order_relaxed); }

    // Whether the building has ended, however it ended, waiting up to timeout for it.
    bool Ended(std::chrono::milliseconds timeout = {}) const;
    // Asks the building to stop; it ends, cancelled, within 64 KiB of input or 64 Ki words.
    void Cancel() { m_thread.request_stop(); }
    // What the building came to, once it has ended: a corpus, or why there is none.
    // Once only.
    CBuiltCorpus Take();

private:
    void Run(std::stop_token stop);

    CCorpusJob m_job;  // the thread's
    std::future<CBuiltCorpus> m_result = m_job.get_future();
    std::atomic<int> m_nProgress = 0;
    std::jthread m_thread;  // last: it starts once the rest is made
};
