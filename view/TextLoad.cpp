// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextLoad.h"

#include <system_error>
#include <utility>

CTextLoad::CTextLoad(CTextRecipe recipe) : m_recipe(std::move(recipe)) {
    try {
        m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    } catch (const std::system_error&) {
        // Without a thread to be had, the exploration is made here and now.
        Run({});
    }
}

CTextLoad::~CTextLoad() = default;

void CTextLoad::Run(std::stop_token stop) {
    CLoadedText result =
        CExploration::Make(std::move(m_recipe), {[this](std::uint64_t made) {
                                                     m_nProgress.store(static_cast<int>(made),
                                                                       std::memory_order_relaxed);
                                                 },
                                                 std::move(stop)});
    const std::lock_guard lock(m_mutex);
    m_result = std::move(result);
    m_bEnded = true;
    m_ended.notify_all();
}

bool CTextLoad::Ended(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_ended.wait_for(lock, timeout, [this] { return m_bEnded; });
}

CLoadedText CTextLoad::Take() {
    const std::lock_guard lock(m_mutex);
    return std::move(m_result);
}
