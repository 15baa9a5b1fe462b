// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

TEST(AboutDlgTest, TheRightsNoticeNamesTheHolderAndTheLicenceAndShowsWhole) {
    CAboutDlg dialog;
    const QLabel* rights = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == CAboutDlg::RIGHTS_NOTICE) {
            rights = label;
        }
    }
    ASSERT_NE(rights, nullptr);
    EXPECT_TRUE(rights->text().contains("the PelmarShuffle developers"));
    EXPECT_TRUE(rights->text().contains("GNU GPL, version 3 or later"));
    // Wrapped at its width, every line fits inside the label, and the label inside
    // the box, whose size stays 235 x 55 dialog units.
    EXPECT_EQ(dialog.size(), QSize(353, 89));
    EXPECT_LE(rights->heightForWidth(rights->width()), rights->height());
    EXPECT_LE(rights->geometry().bottom(), dialog.height());
}

}  // namespace
