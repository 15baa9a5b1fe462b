// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// A FIFO for code that must never wait on one. Opening a FIFO waits for the other
// end; if the code under test is still waiting after a few seconds, the guard opens
// both ends itself and notes it, so that a regression fails its test instead of
// hanging it.
class GuardedFifo {
public:
    explicit GuardedFifo(std::filesystem::path path) : m_path(std::move(path)) {
        m_bMade = ::mkfifo(m_path.c_str(), 0600) == 0;
        m_watch = std::thread([this] { Watch(); });
    }
    ~GuardedFifo() {
        {
            const std::lock_guard lock(m_mutex);
            m_bDone = true;
        }
        m_wake.notify_one();
        m_watch.join();
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        std::filesystem::remove(m_path);
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    bool Made() const { return m_bMade; }
    // Whether the guard had to open the FIFO for the code waiting on it.
    bool Waited() const { return m_bWaited; }

private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_bDone; })) {
            // Both ends at once: a reader and a writer for whoever waits.
            m_fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK);
            m_bWaited = true;
        }
    }

    std::filesystem::path m_path;
    bool m_bMade = false;
    std::atomic<bool> m_bWaited = false;
    int m_fd = -1;
    bool m_bDone = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watch;
};
