// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "explore/Exploration.h"

// One exploration made on a thread of its own (CExploration::Make): a text read, or
// texts built again with one added or their contexts counted. The thread shares with
// its owner only how far it has come, the stop request and, once it has ended, what it
// made, handed over under a lock.
class CTextLoad {
public:
    explicit CTextLoad(CTextRecipe recipe);
    // Stops the reading, if it is still going, and waits for the thread.
    ~CTextLoad();
    CTextLoad(const CTextLoad&) = delete;
    CTextLoad& operator=(const CTextLoad&) = delete;

    // How far it has come, out of PROGRESS_END.
    int Progress() const { return m_nProgress.load(std::memory_order_relaxed); }

    // Whether the reading has ended, however it ended, waiting up to timeout for it.
    bool Ended(std::chrono::milliseconds timeout = {});
    // Asks the making to stop; it ends, cancelled, within 64 KiB of input or 64 Ki words.
    void Cancel() { m_thread.request_stop(); }
    // What the making came to, once it has ended: an exploration that shows no page yet,
    // or why there is none.
    CLoadedText Take();

private:
    void Run(std::stop_token stop);

    CTextRecipe m_recipe;  // the thread's
    std::atomic<int> m_nProgress = 0;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;  // guarded by m_mutex
    CLoadedText m_result;   // the thread's until it has ended
    std::jthread m_thread;  // last: it starts once the rest is made
};
