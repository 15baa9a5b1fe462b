// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextLoad.h"

#include <system_error>
#include <utility>

// Runs a job that builds a corpus on its own thread and hands the result over through a future.
// The job gets a callback that stores its progress and a token that asks it to stop. The owner
// watches Progress and Ended and then calls Take, which also rethrows an exception that left the
// job.
CCorpusJob ReadingJob(std::string path, CReadOptions options) {
    return CCorpusJob([path = std::move(path), options = std::move(options)](CReadWatch watch) {
        return CCorpus::Read(path, options, std::move(watch));
    });
}

CTextLoad::CTextLoad(CCorpusJob job) : m_job(std::move(job)) {
    try {
        m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    } catch (const std::system_error&) {
        // Without a thread to be had, the corpus is built here and now.
        Run({});
    }
}

// As the last member, the thread goes first: its destructor requests the stop and joins while the
// job and the counter still exist.
CTextLoad::~CTextLoad() = default;

void CTextLoad::Run(std::stop_token stop) {
    m_job({[this](std::uint64_t made) {
               m_nProgress.store(static_cast<int>(made), std::memory_order_relaxed);
           },
           std::move(stop)});
}

bool CTextLoad::Ended(std::chrono::milliseconds timeout) const {
    return m_result.wait_for(timeout) == std::future_status::ready;
}

CBuiltCorpus CTextLoad::Take() {
    // Waits if the job is still running, and leaves the future empty, hence once only.
    return m_result.get();
}
