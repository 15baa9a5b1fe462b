// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextLoader.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/Guarded.h"
#include "view/TextLoad.h"

namespace {
// A load shorter than this shows no progress window.
constexpr std::chrono::milliseconds kQuietLoad{300};
// How often the timer looks at the load, and so about how late its end may be noticed.
constexpr std::chrono::milliseconds kPollPeriod{25};
constexpr int kBarEnd = static_cast<int>(PROGRESS_END);

std::unique_ptr<QProgressDialog> MakeProgress(QWidget& owner, const QString& label) {
    auto progress = std::make_unique<QProgressDialog>(label, "Cancel", 0, kBarEnd, &owner);
    progress->setWindowTitle("PelmarShuffle");
    // Otherwise the dialog would reset and hide itself as soon as the bar is full, though the load
    // may not have ended. End() removes it instead.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // The reader goes on exploring with the keys in the window below.
    progress->setAttribute(Qt::WA_ShowWithoutActivating);
    return progress;
}
}  // namespace

CTextLoader::CTextLoader(QWidget& owner) : m_owner(owner) {
    m_poll.setInterval(kPollPeriod);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Guarded([this] { Poll(); }); });
}

// Nobody is told: the owner is going.
CTextLoader::~CTextLoader() {
    // Loads in m_givenUp were asked to stop when they were given up. The members' destructors then
    // join the threads.
    if (m_pLoad != nullptr) {
        m_pLoad->Cancel();
    }
}

void CTextLoader::Start(QString label, CCorpusJob job, Done done) {
    // Must come before m_done is replaced, so that the old load's callback, not the new one, hears
    // of the cancelling.
    Cancel();
    m_pLoad = std::make_unique<CTextLoad>(std::move(job));
    m_strLabel = std::move(label);
    m_done = std::move(done);
    m_started = std::chrono::steady_clock::now();
    ++m_nStarted;
    m_poll.start();
}

CBuiltCorpus CTextLoader::Wait(QString label, CCorpusJob job,
                               const std::function<void()>& meanwhile) {
    CBuiltCorpus result;
    bool ended = false;
    QEventLoop loop;
    // The callback writes to locals of this call, so Wait must not return before it has run.
    Start(std::move(label), std::move(job), [&](CBuiltCorpus loaded) {
        result = std::move(loaded);
        ended = true;
        loop.quit();
    });
    // It must not cancel the load or run an event loop in which the load could end, since m_pLoad
    // is used unchecked below.
    meanwhile();
    const auto waited = std::chrono::steady_clock::now() - m_started;
    // Waits for what is left of the quiet time: after 120 ms of other work up to 180 ms more,
    // after 400 ms not at all.
    if (m_pLoad->Ended(
            std::max(std::chrono::milliseconds{0},
                     std::chrono::duration_cast<std::chrono::milliseconds>(kQuietLoad - waited)))) {
        Poll();
    }
    // If Poll() has already delivered the result, quit() was called before the loop ran and would
    // not end it, so exec() would not return.
    if (!ended) {
        loop.exec();
    }
    return result;
}

void CTextLoader::Cancel() {
    if (m_pLoad == nullptr) {
        return;
    }
    m_pLoad->Cancel();
    // Kept rather than destroyed, since destroying it would hold up this thread until the other
    // one ends. The timer goes on running so that Poll() can drop it later.
    m_givenUp.push_back(std::move(m_pLoad));
    End({nullptr, {}, nullptr, true});
}

void CTextLoader::Poll() {
    std::erase_if(m_givenUp, [](const auto& load) { return load->Ended(); });
    if (m_pLoad != nullptr) {
        if (m_pLoad->Ended()) {
            // Moved out first, so that m_pLoad is already null when the callback runs and a load
            // it starts is not overwritten.
            const std::unique_ptr<CTextLoad> load = std::move(m_pLoad);
            End(load->Take());
            return;
        }
        if (m_pProgress == nullptr && std::chrono::steady_clock::now() - m_started >= kQuietLoad) {
            m_pProgress = MakeProgress(m_owner, m_strLabel);
            // Queued, for the dialog goes with its load and must not go while it
            // signals; by then another load may be under way.
            QObject::connect(
                m_pProgress.get(), &QProgressDialog::canceled, &m_owner,
                [this, load = m_nStarted] {
                    // A click that arrives after another load has started carries an older number
                    // and is ignored. If its load has ended and none followed, Cancel() finds
                    // nothing to do.
                    if (load == m_nStarted) {
                        Guarded([this] { Cancel(); });
                    }
                },
                Qt::QueuedConnection);
            m_pProgress->show();
        }
        if (m_pProgress != nullptr) {
            m_pProgress->setValue(std::min(m_pLoad->Progress(), kBarEnd));
        }
    }
    // Given-up loads keep the timer going until their threads have ended.
    if (m_pLoad == nullptr && m_givenUp.empty()) {
        m_poll.stop();
    }
}

void CTextLoader::End(CBuiltCorpus result) {
    m_pProgress.reset();
    if (m_givenUp.empty()) {
        m_poll.stop();
    }
    // m_done is emptied before the call, so the callback can start another load, with a callback
    // of its own, and is not called twice.
    if (const Done done = std::exchange(m_done, {}); done) {
        done(std::move(result));
    }
}
