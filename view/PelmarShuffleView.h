// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "loader/LineTable.h"
#include "loader/TextLoader.h"
#include "model/Random.h"
#include "model/WordTable.h"
#include "platform/MemDC.h"
#include "platform/View.h"
#include "view/AnnounceThrottle.h"
#include "view/PictureGeometry.h"

class QAction;
struct CGivenText;
class QAction;
class QImage;
enum class CHoverStep;

inline constexpr unsigned SHUFFLE_TIMER_ID = 69;
inline constexpr unsigned ID_VIEW_PROBABILITIES = 32771;
inline constexpr unsigned ID_HELP_KEYS = 32780;

// The window in which the text is shown and explored. Owns the word table of the
// loaded text, its shown lines, the hover state, the focus mode and the off-screen
// surface. While a word is hovered, its neighbours are reshuffled on every pointer
// move and every tick, and the view is repainted at once after each.
class CPelmarShuffleView : public CView {
public:
    // given, when not null, names the text to load in place of locating one; it must
    // outlive the view's creation.
    explicit CPelmarShuffleView(QWidget* parent = nullptr, CGivenText* given = nullptr);
    ~CPelmarShuffleView() override;

    // Replaces the view's text with the file at path. False, with the view unchanged,
    // for an empty path or a file that cannot be opened.
    bool LoadText(const std::string& path);
    void PlaceWord(std::string text, CPlacedWord*& last, int line);
    void ClearLines();
    void Reshuffle(CPlacedWord* word, CRandom& random = ProcessRandom());

    // The rule by which the next text is cut into words. At creation, the remembered
    // setting can turn Unicode letters on, never off.
    void SetWordRule(EWordRule rule) { m_eRule = rule; }
    EWordRule WordRule() const { return m_eRule; }
    // Loads the text at path under rule into tables of its own and, once it has
    // loaded, shows it in place of the current one as a text loaded at start-up is
    // shown, with no word hovered. False for a file that cannot be opened, and a read
    // error raises: either way the shown text stays as it was.
    bool ReplaceText(const std::string& path, EWordRule rule);
    // The same, and when it fails a message box says why. True when replaced.
    bool OpenText(const std::string& path, EWordRule rule);
    // Open Text (Ctrl+T): asks for a text file and opens it.
    void OnOpenText();
    // Unicode Letters: the shown text again under the other rule, remembered.
    void OnUnicodeLetters();

    const CWordTable& Words() const { return m_words; }
    const CLineTable& Lines() const { return m_lines; }
    const CPlacedWord* Hovered() const { return m_pHovered; }
    int HoverLine() const { return m_nHoverLine; }
    bool Focus() const { return m_bFocus; }
    // True while Space holds the picture still.
    bool Held() const { return m_bHeld; }

    // The picture at zoom (1 for 100 %) from the top-left corner, or, fitting, as large
    // as the window holds and centred on white. Either repaints.
    void SetZoom(double zoom);
    void SetFitToWindow(bool fit);
    CPictureGeometry Geometry() const;
    // The last picture painted off screen; null before the first paint.
    const QImage* Picture() const;

    // Copy puts the shown words on the clipboard.
    bool OnCmdMsg(unsigned id) override;

protected:
    // Starts the shuffle timer and has the text located and loaded; -1 without a text.
    int OnCreate() override;
    void OnDestroy() override;
    // The upper line wins where words of two lines lie under the pointer.
    void OnMouseMove(CPoint point) override;
    void OnTimer(unsigned id) override;
    // F1 toggles focus mode, without a repaint; Escape closes the main window. The
    // arrows, Home and End move the hover from word to word; Space holds still.
    void OnKeyDown(unsigned nChar) override;
    // Offers Open Text, Unicode Letters, the word probabilities, the picture's saving,
    // the keys and the About box. Shift+F10 and the Menu key ask for it too.
    void OnContextMenu(CPoint point) override;
    // A file dropped from a file manager is opened as the text; of several, the first.
    void OnDropFiles(const std::vector<std::string>& paths);
    bool OnEraseBkgnd(CPaintDC* pDC) override;
    void OnDraw(CPaintDC* pDC) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A hit by pointer or key: the word is hovered and, unless held, reshuffled.
    void HoverWord(CPlacedWord* word, int line);
    void StepHover(CHoverStep step);
    // Repaints at once and tells assistive technology, a few times a second at most.
    void ShowChange();
    void AnnounceLine();
    void DrawPicture(CDC& dc);
    void DrawLine(CDC& dc, int line);
    void OnEditCopy();
    void OnFileSavePicture();
    // Where a menu asked for from the keyboard shows: at the hovered word, else at the
    // window's centre; in screen pixels.
    CPoint KeyboardMenuPoint() const;
    // Notes what a load that succeeded brought: its path, and whether a text without
    // words under the byte rule has letters that Unicode letters would take.
    void TextLoaded(const std::string& path);

    CGivenText* m_pGivenText;
    CWordTable m_words;
    CLineTable m_lines;
    CPlacedWord* m_pHovered = nullptr;  // not owned; null exactly when m_nHoverLine is -1
    int m_nHoverLine = -1;
    bool m_bFocus = true;
    bool m_bHeld = false;
    double m_zoom = 1;
    bool m_bFitToWindow = false;
    std::unique_ptr<CMemDC> m_pMemDC;  // made at the first paint
    QAction* m_pSavePicture;           // a child
    CAnnounceThrottle m_announce;
    QString m_strAnnounced;
    EWordRule m_eRule = EWordRule::Bytes;
    std::string m_strTextPath;       // of the shown text
    bool m_bOfferUnicode = false;    // the notice tells of Unicode letters
    QAction* m_pOpenText = nullptr;  // Ctrl+T; owned as a child
};
