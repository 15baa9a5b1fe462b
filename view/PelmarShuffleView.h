// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "explore/Exploration.h"
#include "explore/JumpHistory.h"
#include "explore/TextStrip.h"
#include "platform/MemDC.h"
#include "platform/View.h"
#include "view/AnnounceThrottle.h"
#include "view/Commands.h"
#include "view/PictureGeometry.h"
#include "view/TextJournal.h"
#include "view/TextNotices.h"
#include "view/TextPlaces.h"
#include "view/TextSession.h"
#include "view/WindowNotice.h"

struct CGivenText;
class QImage;

inline constexpr unsigned SHUFFLE_TIMER_ID = 69;

// The window in which a text is shown and explored. It owns the exploration of the
// shown text, the off-screen picture, the zoom and the fit, and the session that
// reads texts; each handler hands its event to the exploration, or to the session, and
// repaints when that says the picture changed.
class CPelmarShuffleView : public CView {
    Q_OBJECT

public:
    // given, when not null, names the text to load in place of locating one; it must
    // outlive the view's creation.
    explicit CPelmarShuffleView(QWidget* parent = nullptr, CGivenText* given = nullptr);
    ~CPelmarShuffleView() override;

    // Shows the text at path in place of the current one, read as ReadText reads it.
    // False, with the view unchanged, for a text that cannot be opened or whose load
    // was cancelled; a read error raises, and the view is unchanged too.
    bool LoadText(const std::string& path) { return ShowLoaded(ReadText(path)); }
    // Reads the text at path under the session's next options and lays out its first
    // page, waiting for it, with the progress window if that takes long: for start-up,
    // when no window shows yet.
    CLoadedText ReadText(const std::string& path);
    // Shows what ReadText gave, as LoadText does.
    bool ShowLoaded(CLoadedText loaded);
    // The exploration's own, on the shown text.
    void PlaceWord(std::string text, CPlacedWord*& last, int line) {
        m_pExploration->PlaceWord(text, last, line);
    }
    void ClearLines() { m_pExploration->ClearLines(); }
    void Reshuffle(CPlacedWord* word, CRandom& random = ProcessRandom()) {
        m_pExploration->Reshuffle(word, random);
    }

    // What reads the texts, and how the next one is read.
    CTextSession& Session() { return m_session; }
    const CTextSession& Session() const { return m_session; }
    // The session's next options, by part: the rule, the encoding (empty: as the text's
    // head tells) and the words of context. At creation the remembered settings can
    // turn Unicode letters on, never off, and fill what nobody set.
    void SetWordRule(EWordRule rule) { m_session.SetRule(rule); }
    EWordRule WordRule() const { return m_session.Next().rule; }
    // Whether texts are read whole, Project Gutenberg's wrapping too.
    void SetWholeFile(bool whole) { m_session.SetWhole(whole); }
    bool WholeFile() const { return m_session.Next().whole; }
    void SetEncoding(std::string encoding) { m_session.SetEncoding(std::move(encoding)); }
    // The encoding the shown text was asked to be read in; empty for Automatic.
    const std::string& Encoding() const { return m_pExploration->Encoding(); }
    void SetContextWords(int words) { m_session.SetContext(words); }
    int ContextWords() const { return m_session.Next().context; }
    // Loads the text at path under rule in the background, in place of any load under
    // way, while the shown text goes on being explored; then shows it with no word
    // hovered. When it cannot be loaded, a message box says why and nothing changes;
    // when the load is cancelled, nothing changes either. ended, if given, hears
    // whether it was shown, unless the load was cancelled.
    void OpenText(const std::string& path, EWordRule rule, CTextSession::Ended ended = {}) {
        m_session.Open(path, rule, std::move(ended));
    }
    // Adds the text at path to the shown text's model as a text of its own, read as
    // OpenText reads, in the background; the pages stay the first text's, and the page
    // shown stays. ended hears whether it was added, as for OpenText.
    void AddText(const std::string& path, CTextSession::Ended ended = {}) {
        m_session.Add(*m_pExploration, path, std::move(ended));
    }
    // Whether the model holds fewer texts than it can.
    bool CanAddText() const;
    // Whether a text is being loaded.
    bool Loading() const { return m_session.Loading(); }
    // Open Text (Ctrl+T) and Add Text (Ctrl+Shift+T): ask for a text file and open or
    // add it. Adding asks nothing while the model holds as many texts as it can.
    void OnOpenText();
    void OnAddText();

    // Shows exploration, made on this view, in place of the current one, keeping the
    // reader's modes; what the next text is read by becomes its rule. A notice says
    // how the text was read where that is worth saying (CTextNotices). The place in
    // the text left is written, and its jumps are forgotten.
    void Show(std::unique_ptr<CExploration> exploration);
    // The texts opened last, the newest first; Recent Texts opens them by number.
    static QStringList RecentTexts() { return CTextPlaces::RecentTexts(); }
    const CExploration& Exploration() const { return *m_pExploration; }
    const CWordTable& Words() const { return m_pExploration->Words(); }
    const CLineTable& Lines() const { return m_pExploration->Lines(); }
    const CPlacedWord* Hovered() const { return m_pExploration->Hovered(); }
    int HoverLine() const { return m_pExploration->HoverLine(); }
    bool Focus() const { return m_pExploration->Focus(); }
    // Whether the pointer moved the hover last, rather than a key, a command or a
    // shown occurrence: a pointer may be passing on its way elsewhere.
    bool HoverByPointer() const { return m_bHoverByPointer; }
    // True while Space holds the picture still.
    bool Held() const { return m_pExploration->Held(); }

    // The picture at zoom (1 for 100 %) from the top-left corner, or, fitting, as large
    // as the window holds and centred on white. Either repaints.
    void SetZoom(double zoom);
    void SetFitToWindow(bool fit);
    // Whole Lines: the picture fitted to the window, as the fitted one is, but reaching
    // as far as the words the page has shown so far, so that every word is in view.
    // It widens when a word reaches past it, and is the page's own again on a new page.
    void SetWholeLines(bool on);
    bool WholeLines() const { return m_bWholeLines; }
    // In Whole Lines and fitted, a strip under the picture shows where the page
    // stands in the texts, and where the hovered and the found word occur; a click on
    // it shows the page there, and the pointer over it names that page.
    static constexpr int STRIP_HEIGHT = 24;
    bool StripShown() const { return m_bWholeLines || m_bFitToWindow; }
    // The strip's place in the window; empty while it is not shown.
    CRect StripRect() const;
    // The strip across the window's width, made for the text shown when first asked.
    const CTextStrip& Strip();
    CPictureGeometry Geometry() const;
    // The last picture painted off screen; null before the first paint.
    const QImage* Picture() const { return m_pMemDC != nullptr ? &m_pMemDC->Picture() : nullptr; }

    // Shows text over the window, not in the picture, for a few seconds or until the
    // pointer or a key hovers a word; a screen reader hears spoken in its place, where
    // given.
    void ShowNotice(const QString& text, const QString& spoken = {}) {
        m_notice.Show(text, spoken);
    }
    // The notice shown now, and as a screen reader hears it; empty when there is none.
    const QString& Notice() const { return m_notice.Text(); }
    const QString& SpokenNotice() const { return m_notice.Spoken(); }

    // The journal of the text shown: Return keeps the hovered line in it.
    CTextJournal& Journal() { return m_journal; }

    bool OnCmdMsg(unsigned id) override;

    // Shows page (from 0) of the text; the title and a screen reader are told. A step:
    // Back does not return from it.
    void ShowPage(int page);
    // Shows page as ShowPage does, as a jump that Back returns from: Go to Page, the
    // first and last page, and a click that names a page.
    void JumpToPage(int page);
    // Shows the page of the word at position of the text, with that word hovered.
    void ShowOccurrence(std::size_t position);
    // Finds query as Find Word does; when it is not in the text, a message box says so.
    void FindWord(const QString& query);
    // Empty on the first page of the text the program started with; else the page
    // as a reader hears it, "page 3 of 14".
    QString PageName() const;

signals:
    // After every change of the picture, the page or the text.
    void explorationChanged();

protected:
    // Starts the shuffle timer and has the text located and loaded; -1 without a text.
    int OnCreate() override;
    void OnDestroy() override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonDown(CPoint point) override;
    void OnTimer(unsigned id) override;
    // Each view key of the command record runs its command.
    void OnKeyDown(unsigned nChar) override;
    // The menu of the view's commands at point, or, from the keyboard, where
    // KeyboardMenuPoint says.
    void OnContextMenu(CPoint point) override;
    // A file dropped from a file manager is opened as the text, or added to it when
    // add (Ctrl held); of several, the first, and a notice says the others were not.
    void OnDropFiles(const std::vector<std::string>& paths, bool add = false) override;
    // Every paint covers the whole window: nothing to erase first.
    bool OnEraseBkgnd(CPaintDC* /*pDC*/) override { return true; }
    void OnDraw(CPaintDC* pDC) override;

private:
    // The strip's marks for the page and the words shown now.
    CStripMarks StripMarks();
    // In Whole Lines, whether the words now reach past where the page's words have
    // shown so far, which they then take in.
    bool InkGrew();
    // What follows a change to the exploration: a repaint, of the window or only of
    // the part that shows picturePart, and the listeners told.
    void Changed(bool changed, const CRect* picturePart = nullptr);
    // After the pointer or a key moved the hover: a word hit hides the notice.
    void HoverChanged(bool hit);
    // Shows what the session built; one of the shown first text keeps the page, and
    // another is shown where the reader left it.
    void ShowBuilt(std::unique_ptr<CExploration> exploration, CTextSession::EFirstText first);
    // Shows exploration in place of the current one, as Show says, the place aside.
    void Replace(std::unique_ptr<CExploration> exploration);
    // The text shown was opened by the reader: its page is kept from now on, and it
    // shows the page it was left at, with a notice saying so.
    void ShowWhereLeft();
    // Recent Texts: the text numbered index, from 0.
    void OpenRecentText(int index);
    // Alt+Left and Alt+Right.
    void OnBack();
    void OnForward();
    void AnnounceLine();
    void DrawPicture(CDC& dc);
    void OnEditCopy();
    // Return: the hovered line, as it stands, goes into the journal, and a notice says so.
    void OnKeep();
    // F1: focus mode on or off, shown by the next tick.
    void OnFocus();
    void OnFileSavePicture();
    // Escape leaves full screen first, else closes the program.
    void OnEscape();
    void OnGoToPage();
    void OnFindWord();
    void OnFindNext(bool forward);
    // After the page may have changed: the title, a screen reader and the picture.
    void PageChanged(bool changed);
    // After a word was found or shown: repaints, and tells of a new page, a jump.
    void HoveredFrom(int page);
    void UpdateTitle();

    // The command record runs the view's handlers.
    friend std::span<const CCommand> Commands();

    CGivenText* m_pGivenText;
    std::unique_ptr<CExploration> m_pExploration;  // never null
    double m_zoom = 1;
    bool m_bFitToWindow = false;
    bool m_bWholeLines = false;
    CRect m_shownInk;  // in Whole Lines, all the page's words have shown in
    std::optional<CTextStrip> m_strip;
    CKeptColumns m_hoveredColumns;
    CKeptColumns m_foundColumns;
    bool m_bRepaintWhole = false;      // the next tick paints the whole picture, not a band
    std::unique_ptr<CMemDC> m_pMemDC;  // made at the first paint
    CAnnounceThrottle m_announce;
    QString m_strAnnounced;
    CWindowNotice m_notice;
    CTextNotices m_notices;
    CTextPlaces m_places;
    CJumpHistory m_jumps;
    bool m_bCreated = false;
    bool m_bStartText = false;  // the text the program started with is shown
    bool m_bHoverByPointer = false;
    QString m_strProgram;  // the frame's own title
    CTextJournal m_journal;
    // Last, so that no load outlives the view.
    CTextSession m_session;
};
