// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PelmarShuffleView.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/FrameWnd.h"
#include "platform/QtFont.h"
#include "platform/Shortcut.h"
#include "view/AddedTexts.h"
#include "view/Encodings.h"
#include "view/OpenText.h"
#include "view/TextLocator.h"
#include "view/ViewAccessible.h"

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
    if (UnicodeLettersRemembered()) {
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
    // The hover's commands stand in the order of its steps.
    if (id >= ID_HOVER_LEFT && id <= ID_HOVER_END) {
        Changed(m_pExploration->Step(static_cast<CHoverStep>(id - ID_HOVER_LEFT)));
        return true;
    }
    if (std::optional<std::string> encoding = EncodingOfCommand(id)) {
        OnEncoding(std::move(*encoding));
        return true;
    }
    switch (id) {
        case ID_EDIT_COPY:
            OnEditCopy();
            return true;
        case ID_VIEW_FOCUS:
            Changed(m_pExploration->ToggleFocus());
            return true;
        case ID_VIEW_HOLD:
            Changed(m_pExploration->ToggleHeld());
            return true;
        case ID_VIEW_ESCAPE:
            OnEscape();
            return true;
        case ID_FILE_OPEN_TEXT:
            OnOpenText();
            return true;
        case ID_FILE_ADD_TEXT:
            OnAddText();
            return true;
        case ID_FILE_REMOVE_ADDED:
            OnRemoveAddedTexts();
            return true;
        case ID_CONTEXT_ONE:
        case ID_CONTEXT_TWO:
        case ID_CONTEXT_THREE:
            OnContext(static_cast<int>(id - ID_CONTEXT_ONE) + 1);
            return true;
        case ID_VIEW_UNICODE:
            OnUnicodeLetters();
            return true;
        case ID_FILE_SAVE_PICTURE:
            OnFileSavePicture();
            return true;
        case ID_VIEW_MENU:
            OnContextMenu({-1, -1});
            return true;
        case ID_PAGE_NEXT:
        case ID_PAGE_PREVIOUS:
            ShowPage(m_pExploration->Page() + (id == ID_PAGE_NEXT ? 1 : -1));
            return true;
        case ID_PAGE_FIRST:
        case ID_PAGE_LAST:
            ShowPage(id == ID_PAGE_FIRST ? 0 : m_pExploration->PageCount() - 1);
            return true;
        case ID_PAGE_GO_TO:
            OnGoToPage();
            return true;
        case ID_FIND_WORD:
            OnFindWord();
            return true;
        case ID_FIND_NEXT:
        case ID_FIND_PREVIOUS:
            OnFindNext(id == ID_FIND_NEXT);
            return true;
        case ID_RESTORE_LINE:
            Changed(m_pExploration->RestoreLine());
            return true;
        default:
            return CView::OnCmdMsg(id);
    }
}

void CPelmarShuffleView::OnMouseMove(CPoint point) {
    // The pointer is in window pixels; the words stand in the picture's units.
    Changed(m_pExploration->HoverAt(Geometry().ToPicture(QPoint(point.x, point.y))));
}

void CPelmarShuffleView::OnTimer(unsigned id) {
    if (id == SHUFFLE_TIMER_ID) {
        const CRect before = ReshuffledInk(*m_pExploration);
        if (m_pExploration->Tick()) {
            const CRect part = before | ReshuffledInk(*m_pExploration);
            Changed(true, &part);
        }
    } else if (id == NOTICE_TIMER_ID) {
        HideNotice();
    }
}

void CPelmarShuffleView::OnKeyDown(unsigned nChar) {
    if (const unsigned command = ViewKeyCommand(nChar); command != 0) {
        SendCommand(command);
    }
}

void CPelmarShuffleView::Changed(bool changed, const CRect* picturePart) {
    if (!changed) {
        return;
    }
    // The words the reader turned to take the notice's place.
    if (m_pExploration->Hovered() != nullptr) {
        HideNotice();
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
