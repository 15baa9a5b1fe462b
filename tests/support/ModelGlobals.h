// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "model/WordEntry.h"
#include "platform/Wnd.h"

// Starts every test with the model's process-wide state as at program start.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModelGlobals(); }
    void TearDown() override { ResetModelGlobals(); }

    static void ResetModelGlobals() {
        g_nTotalWords = 0;
        g_pMeasureWnd = nullptr;
        AfxSetMainWnd(nullptr);
    }
};
