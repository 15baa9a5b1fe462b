// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "model/WordContext.h"
#include "platform/Wnd.h"

// Starts every test with the process-wide names as at program start: no shown text
// and no main window.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModelGlobals(); }
    void TearDown() override { ResetModelGlobals(); }

    static void ResetModelGlobals() {
        ShowWordContext(nullptr);
        AfxSetMainWnd(nullptr);
    }
};
