// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PelmarShuffleView.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/FrameWnd.h"
#include "platform/QtFont.h"
#include "platform/Settings.h"
#include "platform/Shortcut.h"
#include "view/AddedTexts.h"
#include "view/Encodings.h"
#include "view/TextLocator.h"
#include "view/ViewAccessible.h"
#include "view/ViewMenu.h"

namespace {
constexpr std::chrono::milliseconds kShufflePeriod{20};
// Screen readers hear of the changing line at most four times a second.
constexpr std::chrono::milliseconds kAnnouncePeriod{250};
}  // namespace

CPelmarShuffleView::CPelmarShuffleView(QWidget* parent, CGivenText* given)
    : CView(parent),
      m_pGivenText(given),
      m_pExploration(std::make_unique<CExploration>(*this)),
      m_announce(kAnnouncePeriod, [this] { AnnounceLine(); }) {
    ShowWordContext(&m_pExploration->Words().Context());
    // Every paint covers the whole window: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CViewAccessible::Install();
    setAcceptDrops(true);
    for (const CKeyBinding& binding : KeyBindings(EKeyRoute::Shortcut)) {
        AddWindowShortcut(*this, binding.key,
                          [this, command = binding.command] { SendCommand(command); });
    }
}

// The window goes first, and with it the timer.
CPelmarShuffleView::~CPelmarShuffleView() {
    DestroyWindow();
    HideWordContext(&m_pExploration->Words().Context());
}

bool CPelmarShuffleView::LoadText(const std::string& path) {
    return ShowLoaded(ReadText(path));
}

CLoadedText CPelmarShuffleView::ReadText(const std::string& path) {
    return CExploration::Shown(
        m_loader.Wait(
            LoadingLabel(path),
            ReadingJob(path, {.rule = m_eRule, .encoding = m_strEncoding, .context = m_nContext}),
            [this] { WarmFonts(); }),
        *this);
}

void CPelmarShuffleView::WarmFonts() {
    // Most words of a text are drawn at these sizes, the sizes of counts up to 19.
    const std::unique_ptr<CDC> dc = GetDC();
    for (int points = 10; points <= 18; points += 2) {
        CFont font;
        font.CreatePointFont(points * 10, CWordEntry::Face(), *dc);
        dc->SelectObject(font);
        dc->GetTextExtent("the");
    }
}

bool CPelmarShuffleView::ShowLoaded(CLoadedText loaded) {
    if (loaded.error != nullptr) {
        std::rethrow_exception(loaded.error);
    }
    if (loaded.exploration == nullptr) {
        return false;
    }
    Show(std::move(loaded.exploration));
    return true;
}

void CPelmarShuffleView::PlaceWord(std::string text, CPlacedWord*& last, int line) {
    m_pExploration->PlaceWord(text, last, line);
}

void CPelmarShuffleView::ClearLines() {
    m_pExploration->ClearLines();
}

void CPelmarShuffleView::Reshuffle(CPlacedWord* word, CRandom& random) {
    m_pExploration->Reshuffle(word, random);
}

void CPelmarShuffleView::Show(std::unique_ptr<CExploration> exploration) {
    exploration->KeepModes(*m_pExploration);
    HideWordContext(&m_pExploration->Words().Context());
    m_pExploration = std::move(exploration);
    ShowWordContext(&m_pExploration->Words().Context());
    m_eRule = m_pExploration->Rule();
    TellOfText();
    m_bStartText = false;
    // The caller repaints; the title and a watcher learn of the new text here.
    if (m_bCreated) {
        UpdateTitle();
        if (m_watcher) {
            m_watcher();
        }
    }
}

int CPelmarShuffleView::OnCreate() {
    if (CView::OnCreate() == -1) {
        return -1;
    }
    KillTimer(SHUFFLE_TIMER_ID);
    SetTimer(SHUFFLE_TIMER_ID, kShufflePeriod);
    if (CSettings::OfApp().UnicodeLetters()) {
        m_eRule = EWordRule::Unicode;
    }
    if (m_strEncoding.empty()) {
        m_strEncoding = RememberedEncoding();
    }
    if (m_nContext == 0) {
        m_nContext = RememberedContext();
    }
    if (!LocateText(*this, m_pGivenText)) {
        return -1;
    }
    m_bStartText = true;
    m_bCreated = true;
    return 0;
}

void CPelmarShuffleView::OnDestroy() {
    CView::OnDestroy();
    KillTimer(SHUFFLE_TIMER_ID);
}

bool CPelmarShuffleView::OnCmdMsg(unsigned id) {
    if (const CCommand* command = FindCommand(id); command != nullptr && command->run) {
        command->run(*this);
        return true;
    }
    return CView::OnCmdMsg(id);
}

void CPelmarShuffleView::OnFocus() {
    // Every line's shade changes: the next tick paints the whole picture.
    m_pExploration->ToggleFocus();
    m_bRepaintWhole = true;
}

void CPelmarShuffleView::OnMouseMove(CPoint point) {
    // The pointer is in window pixels; the words stand in the picture's units.
    HoverChanged(m_pExploration->HoverAt(Geometry().ToPicture(QPoint(point.x, point.y))));
}

void CPelmarShuffleView::OnTimer(unsigned id) {
    if (id == SHUFFLE_TIMER_ID) {
        const CRect before = ReshuffledInk(*m_pExploration);
        const bool ticked = m_pExploration->Tick();
        // Held words still show a change of focus mode; with none hovered it shows nothing.
        if (std::exchange(m_bRepaintWhole, false) && m_pExploration->Hovered() != nullptr) {
            Changed(true);
        } else if (ticked) {
            const CRect part = before | ReshuffledInk(*m_pExploration);
            Changed(true, &part);
        }
    } else if (id == NOTICE_TIMER_ID) {
        HideNotice();
    }
}

void CPelmarShuffleView::OnContextMenu(CPoint point) {
    QMenu menu(this);
    FillViewMenu(menu, *this);
    menu.exec(point == CPoint{-1, -1} ? KeyboardMenuPoint(*this) : QPoint(point.x, point.y));
}

void CPelmarShuffleView::OnKeyDown(unsigned nChar) {
    if (const unsigned command = ViewKeyCommand(nChar); command != 0) {
        SendCommand(command);
    }
}

void CPelmarShuffleView::HoverChanged(bool hit) {
    // The words the reader turned to take the notice's place; a tick leaves it.
    if (hit) {
        HideNotice();
    }
    Changed(hit);
}

void CPelmarShuffleView::Changed(bool changed, const CRect* picturePart) {
    if (!changed) {
        return;
    }
    if (picturePart != nullptr) {
        const CRect part = Geometry().ToWindow(*picturePart);
        RedrawWindow(&part);
    } else {
        RedrawWindow();
    }
    if (QAccessible::isActive()) {
        m_announce.Changed();
    }
    if (m_watcher) {
        m_watcher();
    }
}

void CPelmarShuffleView::AnnounceLine() {
    QString line = CViewAccessible::LineText(*this);
    if (line == m_strAnnounced) {
        return;
    }
    m_strAnnounced = std::move(line);
    QAccessibleValueChangeEvent event(this, m_strAnnounced);
    QAccessible::updateAccessibility(&event);
}

void CPelmarShuffleView::OnEditCopy() {
    QGuiApplication::clipboard()->setText(ToQString(m_pExploration->CopiedText()));
}

void CPelmarShuffleView::OnEscape() {
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->LeaveFullScreen()) {
        return;
    }
    if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
        main->PostClose();
    }
}
