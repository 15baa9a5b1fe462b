// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PaintDC.h"
#include "support/ModelGlobals.h"
#include "view/PelmarShuffleView.h"

// The explorer view with its handlers in reach and its paints counted.
class TestView : public CPelmarShuffleView {
public:
    using CPelmarShuffleView::OnCreate;
    using CPelmarShuffleView::OnKeyDown;
    using CPelmarShuffleView::OnTimer;

    int paints = 0;
    int destroys = 0;
    CRect lastPaint;  // the part of the window the last paint drew

protected:
    void OnDraw(CPaintDC* pDC) override {
        ++paints;
        lastPaint = pDC->PaintRect();
        CPelmarShuffleView::OnDraw(pDC);
    }
    void OnDestroy() override {
        ++destroys;
        CPelmarShuffleView::OnDestroy();
    }
};

// Each test runs in a folder of its own, where it may leave a "Pelmar.txt".
class ExplorerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        m_oldDir = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.path().toStdString());
    }
    void TearDown() override {
        std::filesystem::current_path(m_oldDir);
        ModelTest::TearDown();
    }

    static void WriteFile(const std::string& name, std::string_view bytes) {
        std::ofstream(name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // A created view of 640 x 480 on screen, with the given text as "Pelmar.txt".
    void Open(TestView& view, std::string_view text) {
        WriteFile("Pelmar.txt", text);
        ASSERT_TRUE(view.Create());
        view.resize(640, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Opens the text at path as Open Text does and waits for the load to end; whether
    // the text was shown.
    static bool OpenAndWait(CPelmarShuffleView& view, const std::string& path, EWordRule rule) {
        std::optional<bool> shown;
        view.OpenText(path, rule, [&shown](bool result) { shown = result; });
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.has_value(); }));
        return shown.value_or(false);
    }
    // Adds the text at path as Add Text does and waits for it; whether it was added.
    static bool AddAndWait(CPelmarShuffleView& view, const std::string& path) {
        std::optional<bool> added;
        view.AddText(path, [&added](bool result) { added = result; });
        EXPECT_TRUE(QTest::qWaitFor([&added] { return added.has_value(); }));
        return added.value_or(false);
    }
    // Waits until no text is being loaded.
    static void WaitForLoad(const CPelmarShuffleView& view) {
        EXPECT_TRUE(QTest::qWaitFor([&view] { return !view.Loading(); }));
    }

    static void MovePointer(QWidget& view, CPoint point) {
        const QPointF local(point.x, point.y);
        QMouseEvent move(QEvent::MouseMove, local, view.mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }

    static void PressKey(QWidget& view, Qt::Key key, bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&view, &press);
    }

    // The middle of the part of a placed word's rectangle inside a 640 x 480 window: a
    // large word of the top line reaches above it, where no pointer move comes from.
    static CPoint Middle(const CPlacedWord& word) {
        const CRect rect = word.GetRect();
        return {(std::max(rect.left, 0) + std::min(rect.right, 640)) / 2,
                (std::max(rect.top, 0) + std::min(rect.bottom, 480)) / 2};
    }

    QTemporaryDir m_dir;
    std::filesystem::path m_oldDir;
};
