// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "explore/Exploration.h"

// One text read on a thread of its own (CExploration::Read), in encoding when one is
// named. The thread shares with
// its owner only the bytes read so far, the stop request and, once it has ended, what
// it read, handed over under a lock.
class CTextLoad {
public:
    CTextLoad(std::string path, EWordRule rule, std::string encoding);
    // Stops the reading, if it is still going, and waits for the thread.
    ~CTextLoad();
    CTextLoad(const CTextLoad&) = delete;
    CTextLoad& operator=(const CTextLoad&) = delete;

    const std::string& Path() const { return m_strPath; }
    EWordRule Rule() const { return m_eRule; }
    std::uint64_t BytesRead() const { return m_nBytes.load(std::memory_order_relaxed); }

    // Whether the reading has ended, however it ended, waiting up to timeout for it.
    bool Ended(std::chrono::milliseconds timeout = {});
    // Asks the reading to stop; it ends, cancelled, within 64 KiB of input.
    void Cancel() { m_thread.request_stop(); }
    // What the reading came to, once it has ended: an exploration whose first page is
    // still to be shown (CExploration::ShowFirstPage), or why there is none.
    CLoadedText Take();

private:
    void Run(std::stop_token stop);

    const std::string m_strPath;
    const EWordRule m_eRule;
    const std::string m_strEncoding;
    std::atomic<std::uint64_t> m_nBytes = 0;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;  // guarded by m_mutex
    CLoadedText m_result;   // the thread's until it has ended
    std::jthread m_thread;  // last: it starts once the rest is made
};
