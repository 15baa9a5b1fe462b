// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PelmarShuffleView.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <chrono>
#include <utility>

#include "loader/Reshuffle.h"
#include "loader/TextLoader.h"
#include "platform/FrameWnd.h"
#include "platform/PaintDC.h"
#include "platform/QtFont.h"
#include "view/HoverNavigation.h"
#include "view/NoWordsNotice.h"
#include "view/OpenText.h"
#include "view/PictureFile.h"
#include "view/ShownText.h"
#include "view/TextLocator.h"
#include "view/ViewAccessible.h"

namespace {
constexpr std::chrono::milliseconds kShufflePeriod{20};
// Screen readers hear of the changing line at most four times a second.
constexpr std::chrono::milliseconds kAnnouncePeriod{250};
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kGreyedText = RGB(200, 200, 200);
}  // namespace

CPelmarShuffleView::CPelmarShuffleView(QWidget* parent, CGivenText* given)
    : CView(parent),
      m_pGivenText(given),
      m_pSavePicture(new QAction("Save &Picture As...\tCtrl+Shift+S", this)),
      m_announce(kAnnouncePeriod, [this] { AnnounceLine(); }) {
    // Every paint covers the whole window: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CViewAccessible::Install();
    // Keys of the view's own that the frame's accelerators leave free.
    m_pSavePicture->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    m_pSavePicture->setShortcutContext(Qt::WindowShortcut);
    connect(m_pSavePicture, &QAction::triggered, this, [this] { OnFileSavePicture(); });
    addAction(m_pSavePicture);
    // The Menu key comes as a request for the menu of its own; Shift+F10 does not.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::SHIFT | Qt::Key_F10);
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] { OnContextMenu({-1, -1}); });
    addAction(menuKey);
    setAcceptDrops(true);
    // Ctrl+T is no key of the accelerator table: the frame leaves it to the view.
    m_pOpenText = new QAction("Open &Text...\tCtrl+T", this);
    m_pOpenText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_pOpenText->setShortcutContext(Qt::WindowShortcut);
    connect(m_pOpenText, &QAction::triggered, this, [this] { OnOpenText(); });
    addAction(m_pOpenText);
}

// The window goes first, and with it the timer; then the placed words, while the
// entries they show still exist; the members then go in reverse order: the
// off-screen surface, the lines, the word table.
CPelmarShuffleView::~CPelmarShuffleView() {
    DestroyWindow();
    if (g_pMeasureWnd == this) {
        g_pMeasureWnd = nullptr;
    }
    ClearLines();
}

bool CPelmarShuffleView::LoadText(const std::string& path) {
    if (!CTextLoader(m_words, m_lines, this, m_eRule).LoadText(path)) {
        return false;
    }
    TextLoaded(path);
    return true;
}

void CPelmarShuffleView::PlaceWord(std::string text, CPlacedWord*& last, int line) {
    CTextLoader(m_words, m_lines, this).PlaceWord(std::move(text), last, line);
}

void CPelmarShuffleView::ClearLines() {
    m_lines.Clear();
}

void CPelmarShuffleView::Reshuffle(CPlacedWord* word, CRandom& random) {
    ::Reshuffle(word, random);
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
    return LocateText(*this, m_pGivenText) ? 0 : -1;
}

void CPelmarShuffleView::OnDestroy() {
    CView::OnDestroy();
    KillTimer(SHUFFLE_TIMER_ID);
}

void CPelmarShuffleView::SetZoom(double zoom) {
    m_zoom = zoom;
    RedrawWindow();
}

void CPelmarShuffleView::SetFitToWindow(bool fit) {
    m_bFitToWindow = fit;
    RedrawWindow();
}

CPictureGeometry CPelmarShuffleView::Geometry() const {
    return m_bFitToWindow ? CPictureGeometry::Fitted(size()) : CPictureGeometry::Zoomed(m_zoom);
}

const QImage* CPelmarShuffleView::Picture() const {
    return m_pMemDC != nullptr ? &m_pMemDC->Picture() : nullptr;
}

bool CPelmarShuffleView::OnCmdMsg(unsigned id) {
    if (id == ID_EDIT_COPY) {
        OnEditCopy();
        return true;
    }
    return CView::OnCmdMsg(id);
}

void CPelmarShuffleView::OnMouseMove(CPoint point) {
    // The pointer is in window pixels; the words stand in the picture's units.
    point = Geometry().ToPicture(QPoint(point.x, point.y));
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    for (int i = 0; i < LINE_COUNT && m_pHovered == nullptr; ++i) {
        // Each further hit on the line is tested where the reshuffles so far left it.
        for (const auto& word : m_lines[i]) {
            if (word->HitTest(point)) {
                HoverWord(word.get(), i);
            }
        }
    }
}

void CPelmarShuffleView::OnTimer(unsigned id) {
    if (id == SHUFFLE_TIMER_ID && m_pHovered != nullptr && !m_bHeld) {
        Reshuffle(m_pHovered);
        ShowChange();
    }
}

void CPelmarShuffleView::OnKeyDown(unsigned nChar) {
    switch (nChar) {
        case VK_F1:
            m_bFocus = !m_bFocus;
            break;
        case VK_ESCAPE:
            if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
                main->PostClose();
            }
            break;
        case VK_SPACE:
            m_bHeld = !m_bHeld;
            break;
        case VK_LEFT:
            StepHover(CHoverStep::Left);
            break;
        case VK_RIGHT:
            StepHover(CHoverStep::Right);
            break;
        case VK_UP:
            StepHover(CHoverStep::Up);
            break;
        case VK_DOWN:
            StepHover(CHoverStep::Down);
            break;
        case VK_HOME:
            StepHover(CHoverStep::Home);
            break;
        case VK_END:
            StepHover(CHoverStep::End);
            break;
        default:
            break;
    }
}

void CPelmarShuffleView::HoverWord(CPlacedWord* word, int line) {
    m_pHovered = word;
    m_nHoverLine = line;
    if (!m_bHeld) {
        Reshuffle(m_pHovered);
    }
    ShowChange();
}

void CPelmarShuffleView::StepHover(CHoverStep step) {
    if (const auto target = ::StepHover(m_lines, m_pHovered, m_nHoverLine, step)) {
        HoverWord(target->word, target->line);
    }
}

void CPelmarShuffleView::ShowChange() {
    RedrawWindow();
    if (QAccessible::isActive()) {
        m_announce.Changed();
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
    const std::string text =
        m_nHoverLine > -1 ? ShownLineText(m_lines, m_nHoverLine) : ShownText(m_lines);
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void CPelmarShuffleView::OnFileSavePicture() {
    if (m_pMemDC == nullptr) {
        RedrawWindow();
    }
    if (m_pMemDC == nullptr) {
        return;
    }
    // The picture as it stands now: the words go on moving while the dialog is open.
    const QImage image = m_pMemDC->Picture();
    const QByteArray svg = SvgPicture(size(), logicalDpiY(), Geometry().ToWindow(),
                                      [this](CDC& dc) { DrawPicture(dc); });
    QFileDialog dialog(this, "Save Picture As", "PelmarShuffle.png",
                       "PNG Image (*.png);;SVG Image (*.svg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.svg") ? "svg" : "png");
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    if (const QString failure = SavePicture(path, image, svg); !failure.isEmpty()) {
        QMessageBox::warning(this, "PelmarShuffle",
                             QString("Cannot save \"%1\": %2.").arg(path, failure));
    }
}

CPoint CPelmarShuffleView::KeyboardMenuPoint() const {
    QPoint at = rect().center();
    if (m_pHovered != nullptr) {
        const CRect word = m_pHovered->GetRect();
        at =
            Geometry().ToWindow(CPoint{(word.left + word.right) / 2, (word.top + word.bottom) / 2});
    }
    const QPoint global = mapToGlobal(at);
    return {global.x(), global.y()};
}

void CPelmarShuffleView::OnContextMenu(CPoint point) {
    CFrameWnd* frame = GetParentFrame();
    if (frame == nullptr) {
        return;
    }
    if (point == CPoint{-1, -1}) {
        point = KeyboardMenuPoint();
    }
    QMenu menu(this);
    menu.addAction(m_pOpenText);
    QAction* unicode = menu.addAction("&Unicode Letters", [this] { OnUnicodeLetters(); });
    unicode->setCheckable(true);
    unicode->setChecked(m_eRule == EWordRule::Unicode);
    menu.addSeparator();
    menu.addAction("&Probabilities", [frame] { frame->SendCommand(ID_VIEW_PROBABILITIES); });
    menu.addAction(m_pSavePicture);
    menu.addSeparator();
    menu.addAction("&Keys and Mouse...", [frame] { frame->SendCommand(ID_HELP_KEYS); });
    menu.addAction("&About PelmarShuffle...", [frame] { frame->SendCommand(ID_APP_ABOUT); });
    menu.exec(QPoint(point.x, point.y));
}

bool CPelmarShuffleView::OnEraseBkgnd(CPaintDC* /*pDC*/) {
    return true;
}

void CPelmarShuffleView::OnDraw(CPaintDC* pDC) {
    if (m_pMemDC == nullptr) {
        m_pMemDC = std::make_unique<CMemDC>(*this);
    }
    {
        const CMemDC::CPicture picture = m_pMemDC->BeginPicture(Geometry().ToWindow());
        DrawPicture(*m_pMemDC);
    }
    pDC->BitBlt(*m_pMemDC);
}

void CPelmarShuffleView::DrawPicture(CDC& dc) {
    const CPictureGeometry geometry = Geometry();
    dc.FillSolidRect(geometry.WindowRect(size()), kBackground);
    const bool greyOthers = m_bFocus && m_nHoverLine > -1;
    dc.SetTextColor(greyOthers ? kGreyedText : kText);
    if (m_words.Entries().empty()) {
        DrawNoWordsNotice(dc, CRect{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT}, m_bOfferUnicode);
    }
    for (int i = 0; i < LINE_COUNT; ++i) {
        DrawLine(dc, i);
    }
    if (greyOthers) {
        // The hovered line again, in black over its grey.
        dc.SetTextColor(kText);
        DrawLine(dc, m_nHoverLine);
    }
    // Words that slid beyond the picture stay out of the white around it.
    for (const CRect& margin : geometry.Margins(size())) {
        dc.FillSolidRect(margin, kBackground);
    }
}

void CPelmarShuffleView::DrawLine(CDC& dc, int line) {
    for (const auto& word : m_lines[line]) {
        word->Draw(dc);
    }
}
