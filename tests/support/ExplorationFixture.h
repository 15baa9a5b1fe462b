// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "explore/Exploration.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"

// An exploration of a text loaded under a rule, on a fake window that makes every word
// 7 pixels a byte wide, 15 high, with its baseline 12 below its top.
class ExplorationFixture : public ModelTest {
protected:
    void Load(const std::string& text, EWordRule rule = EWordRule::Bytes) {
        const TempFile file(text);
        CLoadedText loaded = CExploration::Load(file.Path(), rule, m_window);
        ASSERT_NE(loaded.exploration, nullptr) << loaded.failure;
        m_exploration = std::move(loaded.exploration);
    }

    CExploration& E() { return *m_exploration; }
    CPlacedWord* Word(int line, int index) const {
        return m_exploration->Lines()[line][static_cast<std::size_t>(index)].get();
    }
    static CPoint Inside(const CPlacedWord& word) {
        const CRect rect = word.GetRect();
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    CFakeWindow m_window;
    std::unique_ptr<CExploration> m_exploration;
};
