#include "view/PelmarShuffleView.h"

#include <utility>

#include "loader/TextLoader.h"

CPelmarShuffleView::CPelmarShuffleView(QWidget* parent) : CView(parent) {}

// The placed words go first, while the entries they show still exist; the members
// then go in reverse order: the off-screen surface, the lines, the word table.
CPelmarShuffleView::~CPelmarShuffleView() {
    ClearLines();
}

bool CPelmarShuffleView::LoadText(const std::string& path) {
    return CTextLoader(m_words, m_lines, this).LoadText(path);
}

void CPelmarShuffleView::PlaceWord(std::string text, CPlacedWord*& last, int line) {
    CTextLoader(m_words, m_lines, this).PlaceWord(std::move(text), last, line);
}

void CPelmarShuffleView::ClearLines() {
    m_lines.Clear();
}
