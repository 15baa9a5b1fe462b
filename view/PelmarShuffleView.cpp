// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PelmarShuffleView.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <chrono>
#include <optional>
#include <utility>

#include "explore/DrawExploration.h"
#include "explore/KeptLine.h"
#include "explore/Pages.h"
#include "platform/FrameWnd.h"
#include "platform/PaintDC.h"
#include "platform/QtFont.h"
#include "platform/Shortcut.h"
#include "view/PictureFile.h"
#include "view/ReaderDialogs.h"
#include "view/ScriptFonts.h"
#include "view/TextLocator.h"
#include "view/ViewAccessible.h"
#include "view/ViewMenu.h"

namespace {
// The window that shows one exploration, moves its words on a timer and takes the reader's keys,
// pointer and files. Commands arrive through OnCmdMsg; what they and the pointer change in
// m_pExploration passes through HoverChanged, PageChanged or Changed, and Changed chooses what to
// repaint, lets screen readers know and emits explorationChanged. OnDraw then paints the picture
// and the strip into a memory DC and copies it to the window. A new exploration comes in through
// Replace, directly or by way of Show, and Replace renews what was derived from the old one, such
// as m_shownInk and m_strip.
constexpr std::chrono::milliseconds kShufflePeriod{20};
// Screen readers hear of the changing line at most four times a second.
constexpr std::chrono::milliseconds kAnnouncePeriod{250};
constexpr COLORREF kBackground = RGB(255, 255, 255);
}  // namespace

CPelmarShuffleView::CPelmarShuffleView(QWidget* parent, CGivenText* given)
    : CView(parent),
      m_pGivenText(given),
      m_pExploration(std::make_unique<CExploration>(*this)),
      m_announce(kAnnouncePeriod, [this] { AnnounceLine(); }),
      m_notice([this] {
          RedrawWindow();
          CViewAccessible::Tell(*this, QAccessible::DescriptionChanged);
      }),
      m_session(*this, *this, [this](auto exploration, auto first) {
          ShowBuilt(std::move(exploration), first);
      }) {
    // Paired with HideWordContext in Replace and in the destructor: the context belongs to the
    // exploration and must be taken back before that is destroyed.
    ShowWordContext(&m_pExploration->Words().Context());
    // OnDraw covers whatever it is asked to paint, so Qt need not clear it first, which would
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CViewAccessible::Install();
    setAcceptDrops(true);
    for (const CKeyBinding& binding : KeyBindings(EKeyRoute::Shortcut)) {
        // The command is copied into the lambda, as binding lives only as long as the loop over a
        // temporary vector.
        AddWindowShortcut(*this, binding.key,
                          [this, command = binding.command] { SendCommand(command); });
    }
    connect(&m_journal, &CTextJournal::writeFailed, this, [this](const QString& reason) {
        ShowNotice(
            QString("The journal cannot be written: %1. What was kept before stays as it was.")
                .arg(reason));
    });
    connect(&m_session, &CTextSession::loadFailed, this,
            [this](const std::string& path, const std::string& reason) {
                TellTextFailure(this, path, reason);
            });
}

// The window goes first, and with it the timer.
CPelmarShuffleView::~CPelmarShuffleView() {
    DestroyWindow();
    HideWordContext(&m_pExploration->Words().Context());
}

CLoadedText CPelmarShuffleView::ReadText(const std::string& path) {
    return m_session.ReadNow(path, [this] { WarmWordFonts(*GetDC()); });
}

bool CPelmarShuffleView::ShowLoaded(CLoadedText loaded) {
    // Three outcomes: a failure is thrown on to the caller, neither failure nor exploration gives
    // false with the old text kept, and otherwise the new one is shown.
    if (loaded.error != nullptr) {
        std::rethrow_exception(loaded.error);
    }
    if (loaded.exploration == nullptr) {
        return false;
    }
    Show(std::move(loaded.exploration));
    return true;
}

bool CPelmarShuffleView::CanAddText() const {
    return m_pExploration->Paths().size() < static_cast<std::size_t>(CWordTable::MAX_TEXTS);
}

void CPelmarShuffleView::OnOpenText() {
    if (const auto path = AskForTextFile(this, "Open Text", m_pExploration->Path())) {
        m_session.Open(*path);
    }
}

void CPelmarShuffleView::OnAddText() {
    if (!CanAddText()) {
        return;
    }
    if (const auto path = AskForTextFile(this, "Add Text", m_pExploration->Path())) {
        AddText(*path);
    }
}

// For another text: the place in the old one is left and the jumps are dropped, since its page
// numbers mean nothing in the new text. Replace alone does neither.
void CPelmarShuffleView::Show(std::unique_ptr<CExploration> exploration) {
    m_places.Leave();
    m_jumps.Clear();
    Replace(std::move(exploration));
}

void CPelmarShuffleView::Replace(std::unique_ptr<CExploration> exploration) {
    // Reads the old exploration, so it has to come before the move that destroys it; so does the
    // test of the paths.
    exploration->KeepModes(*m_pExploration);
    // The start-up text read again, under another rule or context, is still it.
    m_bStartText = m_bStartText && exploration->Paths() == m_pExploration->Paths();
    HideWordContext(&m_pExploration->Words().Context());
    m_pExploration = std::move(exploration);
    ShowWordContext(&m_pExploration->Words().Context());
    m_session.SetRule(m_pExploration->Rule());
    m_shownInk = ShownInk(*m_pExploration);
    // The strip was built from the old corpus. Strip makes it again when next asked, and forgets
    // the marked columns with it.
    m_strip.reset();
    // What was said of the text before is no longer so.
    m_notice.Hide();
    if (const QString notice = m_notices.Of(*m_pExploration); !notice.isEmpty()) {
        ShowNotice(notice);
    }
    if (const QString notice = m_journal.Open(m_pExploration->Path()); !notice.isEmpty()) {
        ShowNotice(Notice().isEmpty() ? notice : Notice() + '\n' + notice);
    }
    // The caller repaints, and the session tells its listeners; the title is told here.
    if (m_bCreated) {
        UpdateTitle();
    }
}

void CPelmarShuffleView::ShowBuilt(std::unique_ptr<CExploration> exploration,
                                   CTextSession::EFirstText first) {
    if (first == CTextSession::EFirstText::Same) {
        // The old exploration is still m_pExploration here; after Replace it is gone.
        exploration->KeepPlace(*m_pExploration);
        Replace(std::move(exploration));
    } else {
        Show(std::move(exploration));
        ShowWhereLeft();
    }
    RedrawWindow();
}

void CPelmarShuffleView::ShowWhereLeft() {
    const std::optional<int> page = m_places.Opened(m_pExploration->Path());
    if (!page || !m_pExploration->ShowPage(*page)) {
        return;
    }
    PageChanged(true);
    QString where = ToQString(PageOfPages(m_pExploration->Page(), m_pExploration->PageCount()));
    where[0] = where[0].toUpper();
    where = QString("%1, where you left it \u2014 %2 for the first")
                .arg(where, ShortcutText(FindCommand(ID_PAGE_FIRST)->keys.front().key));
    // What was said of how the text was read still holds.
    ShowNotice(Notice().isEmpty() ? where : where + '\n' + Notice());
}

void CPelmarShuffleView::OpenRecentText(int index) {
    if (const QStringList texts = RecentTexts(); index < texts.size()) {
        m_session.Open(QFile::encodeName(texts[index]).toStdString());
    }
}

int CPelmarShuffleView::OnCreate() {
    if (CView::OnCreate() == -1) {
        return -1;
    }
    KillTimer(SHUFFLE_TIMER_ID);
    SetTimer(SHUFFLE_TIMER_ID, kShufflePeriod);
    m_session.TakeRemembered();
    if (!LocateText(*this, m_pGivenText)) {
        return -1;
    }
    // Raised only once the text stands: Replace can keep or clear it but not set it. m_bCreated
    // likewise comes last, and until then Replace leaves the title alone.
    m_bStartText = true;
    m_bCreated = true;
    // A given text shows where it was left; the one the program finds by itself starts
    // on its first page every time.
    if (m_pGivenText != nullptr) {
        ShowWhereLeft();
    }
    return 0;
}

void CPelmarShuffleView::OnDestroy() {
    m_places.Leave();
    CView::OnDestroy();
    KillTimer(SHUFFLE_TIMER_ID);
}

bool CPelmarShuffleView::OnCmdMsg(unsigned id) {
    m_bHoverByPointer = false;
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
    m_bHoverByPointer = true;
    // Asked before HoverAt, which can take the mark away. When the pointer hits a word,
    // HoverChanged repaints; on a miss it does nothing, and the last line repaints only if a mark
    // was there to remove.
    const bool marked = m_pExploration->FoundMarked();
    // The pointer is in window pixels; the words stand in the picture's units.
    const bool hit = m_pExploration->HoverAt(Geometry().ToPicture(QPoint(point.x, point.y)));
    HoverChanged(hit);
    if (StripRect().PtInRect(point)) {
        if (const std::optional<int> page = Strip().PageAt(point.x)) {
            const std::string name = PageOfPages(*page, m_pExploration->PageCount());
            QToolTip::showText(mapToGlobal(QPoint(point.x, point.y)),
                               ToQString(name).replace(0, 1, 'P'), this);
        }
    }
    // Off every word, the found word's mark goes too.
    Changed(!hit && marked);
}

void CPelmarShuffleView::OnTimer(unsigned id) {
    if (id == SHUFFLE_TIMER_ID) {
        // Where the moving words stand before the tick; joined below with where they stand after
        // it, so that the old ones are painted over too. Ink from 100 to 300 that moves to 120 to
        // 340 repaints 100 to 340.
        const CRect before = ReshuffledInk(*m_pExploration);
        const bool ticked = m_pExploration->Tick();
        // Held words still show a change of focus mode; with none hovered it shows nothing.
        if (std::exchange(m_bRepaintWhole, false) && m_pExploration->Hovered() != nullptr) {
            Changed(true);
        } else if (ticked) {
            const CRect part = before | ReshuffledInk(*m_pExploration);
            Changed(true, &part);
        }
    }
}

void CPelmarShuffleView::OnContextMenu(CPoint point) {
    QMenu menu(this);
    FillViewMenu(menu, *this);
    // A point of (-1, -1) means that the menu was asked for by the keyboard, so there is no
    // pointer position to open it at.
    menu.exec(point == CPoint{-1, -1} ? KeyboardMenuPoint(*this) : QPoint(point.x, point.y));
}

void CPelmarShuffleView::OnKeyDown(unsigned nChar) {
    if (const unsigned command = ViewKeyCommand(nChar); command != 0) {
        SendCommand(command);
    }
}

void CPelmarShuffleView::OnDropFiles(const std::vector<std::string>& paths, bool add) {
    if (paths.empty() || (add && !CanAddText())) {
        return;
    }
    // Of several, once the first is shown, which says what it says of it first.
    CTextSession::Ended ended;
    if (paths.size() > 1) {
        // The notice is made now and held by value: paths is only borrowed, and ended runs after
        // the load. It is shown however the load ended, as the bool is not looked at.
        ended = [this, notice = OneTextAtATime(paths, add)](bool) { ShowNotice(notice); };
    }
    if (add) {
        AddText(paths.front(), std::move(ended));
    } else {
        m_session.Open(paths.front(), std::move(ended));
    }
}

void CPelmarShuffleView::HoverChanged(bool hit) {
    // The words the reader turned to take the notice's place; a tick leaves it.
    if (hit) {
        m_notice.Hide();
    }
    Changed(hit);
}

void CPelmarShuffleView::Changed(bool changed, const CRect* picturePart) {
    if (!changed) {
        return;
    }
    // A word that reached past the picture scales all of it down.
    if (InkGrew()) {
        // InkGrew has already widened m_shownInk, on which Geometry depends, so the words have new
        // places in the window and a partial repaint would leave old ones behind.
        picturePart = nullptr;
    }
    if (picturePart != nullptr) {
        const CRect part = Geometry().ToWindow(*picturePart);
        RedrawWindow(&part);
    } else {
        RedrawWindow();
    }
    if (QAccessible::isActive()) {
        // With a tick every 20 ms, the 250 ms period lets one announcement stand for about twelve
        // changes.
        m_announce.Changed();
    }
    emit explorationChanged();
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

void CPelmarShuffleView::OnKeep() {
    if (std::optional<CKeptLine> line = KeepHoveredLine(*m_pExploration)) {
        const QString text = ToQString(line->Text());
        if (m_journal.Keep(std::move(*line))) {
            ShowNotice("Kept", "Kept: " + text);
        }
    }
}

void CPelmarShuffleView::OnEscape() {
    // In full screen the first Escape only leaves it; the next one closes the program's window.
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->LeaveFullScreen()) {
        return;
    }
    if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
        main->PostClose();
    }
}

void CPelmarShuffleView::ShowPage(int page) {
    PageChanged(m_pExploration->ShowPage(page));
}

void CPelmarShuffleView::JumpToPage(int page) {
    const int from = m_pExploration->Page();
    ShowPage(page);
    m_jumps.Jumped(from, m_pExploration->Page());
}

void CPelmarShuffleView::OnBack() {
    if (const std::optional<int> page = m_jumps.Back(m_pExploration->Page())) {
        // Turns with ShowPage rather than JumpToPage, which would record the step as a new jump.
        ShowPage(*page);
    }
}

void CPelmarShuffleView::OnForward() {
    if (const std::optional<int> page = m_jumps.Forward(m_pExploration->Page())) {
        ShowPage(*page);
    }
}

void CPelmarShuffleView::ShowOccurrence(std::size_t position) {
    m_bHoverByPointer = false;
    // Noted before the move, so that HoveredFrom can tell whether the page turned.
    const int page = m_pExploration->Page();
    m_pExploration->ShowOccurrence(position);
    HoveredFrom(page);
}

void CPelmarShuffleView::FindWord(const QString& query) {
    const int page = m_pExploration->Page();
    if (!m_pExploration->FindWord(query.toUtf8().toStdString())) {
        QMessageBox::information(this, "Find Word",
                                 QString("\u201C%1\u201D is not in the text.").arg(query));
        return;
    }
    HoveredFrom(page);
}

QString CPelmarShuffleView::PageName() const {
    if (m_bStartText && m_pExploration->Page() == 0) {
        return {};
    }
    return ToQString(PageOfPages(m_pExploration->Page(), m_pExploration->PageCount()));
}

void CPelmarShuffleView::OnGoToPage() {
    // The dialog counts pages from 1 and the exploration from 0: at index 2 it is given 3, and an
    // answer of 5 jumps to index 4.
    if (const auto page =
            AskForPage(this, m_pExploration->Page() + 1, m_pExploration->PageCount())) {
        JumpToPage(*page - 1);
    }
}

void CPelmarShuffleView::OnFindWord() {
    if (const auto query = AskForWord(this)) {
        FindWord(*query);
    }
}

void CPelmarShuffleView::OnFindNext(bool forward) {
    const int page = m_pExploration->Page();
    if (!m_pExploration->FindNext(forward)) {
        OnFindWord();
        return;
    }
    HoveredFrom(page);
}

// PageChanged ends in Changed, so either branch repaints once. A turn of the page is also recorded
// as a jump, so that the reader can go back from a word found on another page.
void CPelmarShuffleView::HoveredFrom(int page) {
    if (m_pExploration->Page() != page) {
        m_jumps.Jumped(page, m_pExploration->Page());
        PageChanged(true);
    } else {
        Changed(true);
    }
}

void CPelmarShuffleView::PageChanged(bool changed) {
    if (!changed) {
        return;
    }
    // Starts afresh rather than joining, so that wide words of the last page do not keep this one
    // scaled down. It has to come before Changed, whose InkGrew compares with it.
    m_shownInk = ShownInk(*m_pExploration);
    m_places.PageShown(m_pExploration->Page());
    UpdateTitle();
    CViewAccessible::Tell(*this, QAccessible::NameChanged);
    Changed(true);
}

void CPelmarShuffleView::UpdateTitle() {
    QWidget* frame = window();
    // The program's own title is taken once, before the first change of it; read later it would
    // already hold a page and text name.
    if (m_strProgram.isEmpty()) {
        m_strProgram = frame->windowTitle();
    }
    frame->setWindowTitle(
        PageName().isEmpty()
            ? m_strProgram
            : ToQString(PageTitle(TextsName(m_pExploration->Corpus()).toStdString(),
                                  m_pExploration->Page(), m_pExploration->PageCount(),
                                  m_strProgram.toStdString())));
}

void CPelmarShuffleView::SetZoom(double zoom) {
    // Takes effect only while neither whole lines nor fitting is on, as Geometry asks for those
    // first.
    m_zoom = zoom;
    RedrawWindow();
}

void CPelmarShuffleView::SetFitToWindow(bool fit) {
    m_bFitToWindow = fit;
    RedrawWindow();
}

void CPelmarShuffleView::SetWholeLines(bool on) {
    m_bWholeLines = on;
    m_shownInk = ShownInk(*m_pExploration);
    RedrawWindow();
}

bool CPelmarShuffleView::InkGrew() {
    if (!m_bWholeLines) {
        return false;
    }
    // The kept ink only widens while a page is shown, so the scale does not jump back and forth.
    // With 0 to 500 kept and 20 to 530 now, the union 0 to 530 is kept and the answer is true; ink
    // within it later gives false.
    const CRect ink = m_shownInk | ShownInk(*m_pExploration);
    return ink != std::exchange(m_shownInk, ink);
}

CPictureGeometry CPelmarShuffleView::Geometry() const {
    const QSize above = size() - QSize(0, StripShown() ? STRIP_HEIGHT : 0);
    if (m_bWholeLines) {
        return CPictureGeometry::Fitted(above, m_shownInk);
    }
    return m_bFitToWindow ? CPictureGeometry::Fitted(above) : CPictureGeometry::Zoomed(m_zoom);
}

CRect CPelmarShuffleView::StripRect() const {
    return StripShown() ? CRect{0, height() - STRIP_HEIGHT, width(), height()} : CRect{};
}

const CTextStrip& CPelmarShuffleView::Strip() {
    // Built on first use and again after a change of width or a new text. The marked columns were
    // worked out for the old strip and go with it.
    if (!m_strip || m_strip->Width() != width()) {
        m_strip.emplace(m_pExploration->Corpus(), width());
        m_hoveredColumns.Forget();
        m_foundColumns.Forget();
    }
    return *m_strip;
}

CStripMarks CPelmarShuffleView::StripMarks() {
    const CTextStrip& strip = Strip();
    CStripMarks marks{.page = m_pExploration->Page(), .hovered = {}, .found = {}};
    if (const CPlacedWord* hovered = m_pExploration->Hovered(); hovered != nullptr) {
        marks.hovered = m_hoveredColumns.Of(strip, hovered->m_pEntry->Position());
    }
    if (const std::optional<std::size_t> found = m_pExploration->Found()) {
        marks.found = m_foundColumns.Of(strip, m_pExploration->Sequence()[*found]);
    }
    return marks;
}

void CPelmarShuffleView::OnLButtonDown(CPoint point) {
    if (StripRect().PtInRect(point)) {
        if (const std::optional<int> page = Strip().PageAt(point.x)) {
            JumpToPage(*page);
        }
    }
}

void CPelmarShuffleView::OnFileSavePicture() {
    // The memory DC is made by the first OnDraw, so before that a paint is asked for; if none
    // comes, nothing is saved.
    if (m_pMemDC == nullptr) {
        RedrawWindow();
    }
    if (m_pMemDC != nullptr) {
        // The picture as it stands now: the words go on moving while the dialog is open.
        AskAndSavePicture(this, m_pMemDC->Picture(),
                          SvgPicture(size(), logicalDpiY(), Geometry().ToWindow(),
                                     [this](CDC& dc) { DrawPicture(dc); }));
    }
}

void CPelmarShuffleView::OnDraw(CPaintDC* pDC) {
    if (m_pMemDC == nullptr) {
        m_pMemDC = std::make_unique<CMemDC>(*this);
    }
    const CRect& part = pDC->PaintRect();
    const bool whole =
        part.left <= 0 && part.top <= 0 && part.right >= width() && part.bottom >= height();
    // A whole paint shows whatever the next tick was to show whole.
    m_bRepaintWhole = m_bRepaintWhole && !whole;
    {
        // The picture object lives to the end of its block, so it is finished before the strip's
        // begins in other coordinates and before the copy to the window.
        const CMemDC::CPicture picture =
            m_pMemDC->BeginPicture(Geometry().ToWindow(), whole ? nullptr : &part);
        DrawPicture(*m_pMemDC);
    }
    // A tick's band above the strip leaves it as it is.
    if (StripShown() && (whole || part.Overlaps(StripRect()))) {
        // In window pixels, below the picture.
        const CMemDC::CPicture strip =
            m_pMemDC->BeginPicture(QTransform(), whole ? nullptr : &part);
        DrawTextStrip(*m_pMemDC, StripRect(), Strip(), StripMarks());
    }
    pDC->BitBlt(*m_pMemDC);
    if (!m_notice.Text().isEmpty()) {
        // Drawn on the window and not in the memory DC, so a notice does not get into a saved
        // picture, and is gone once the window is copied again.
        pDC->DrawNotice(m_notice.Text());
    }
}

void CPelmarShuffleView::DrawPicture(CDC& dc) {
    const CPictureGeometry geometry = Geometry();
    // White first, then the words, then the margins over them. Saving as SVG runs this too, so it
    // must draw on dc alone and not on the window.
    dc.FillSolidRect(geometry.WindowRect(size()), kBackground);
    DrawExploration(dc, *m_pExploration);
    // Words that slid beyond the picture stay out of the white around it.
    for (const CRect& margin : geometry.Margins(size())) {
        dc.FillSolidRect(margin, kBackground);
    }
}
