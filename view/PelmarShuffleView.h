#pragma once

#include <memory>
#include <string>

#include "loader/LineTable.h"
#include "model/WordTable.h"
#include "platform/View.h"

// The window in which the text is shown and explored. Owns the word table of the
// loaded text, its shown lines, the hover state, the focus mode and the off-screen
// surface.
class CPelmarShuffleView : public CView {
public:
    explicit CPelmarShuffleView(QWidget* parent = nullptr);
    ~CPelmarShuffleView() override;

    // Replaces the view's text with the file at path. False, with the view unchanged,
    // for an empty path or a file that cannot be opened.
    bool LoadText(const std::string& path);
    void PlaceWord(std::string text, CPlacedWord*& last, int line);
    void ClearLines();

    const CWordTable& Words() const { return m_words; }
    const CLineTable& Lines() const { return m_lines; }

private:
    CWordTable m_words;
    CLineTable m_lines;
    CPlacedWord* m_pHovered = nullptr;  // not owned; null exactly when m_nHoverLine is -1
    int m_nHoverLine = -1;
    bool m_bFocus = true;
    std::unique_ptr<CDC> m_pMemDC;  // made at the first paint
};
