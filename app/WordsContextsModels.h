// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "explore/PhraseSearch.h"
#include "explore/WordIndex.h"

class CExploration;

// Every word of an exploration as a row: word, count, share, distinct words before and
// after. Rows are made as they are shown, so a million words cost four bytes each.
class CWordTableModel : public QAbstractTableModel {
public:
    // Shows the words of exploration, which must outlive the model or be replaced first.
    void Reset(const CExploration* exploration);
    void Filter(const QString& part);
    // The table position of the word in row, or none.
    std::optional<std::uint32_t> EntryAt(int row) const;
    int RowOf(std::uint32_t entry) const;
    const CWordIndex* Index() const { return m_pIndex.get(); }
    // Leaves out the rows of stop, or of none.
    void HideStopWords(const CStopWords* stop);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    const CExploration* m_pExploration = nullptr;
    std::unique_ptr<CWordIndex> m_pIndex;
};

// The occurrences of one word, or the matches of a search, as keyword-in-context rows:
// the words before (right aligned), the word or the words matched (bold, centred), the
// words after, and its page and line; in text order or by the words around them. Rows
// where the selected word stands before the marked entry are highlighted.
class CContextModel : public QAbstractTableModel {
public:
    void Show(const CExploration* exploration, std::optional<std::uint32_t> entry,
              EMatchSort sort = EMatchSort::Position);
    // The matches, all of one length, in the shown text.
    void ShowMatches(const CExploration* exploration, std::vector<CMatch> matches, EMatchSort sort);
    // Marks the occurrences of the word followed by the entry at next; none marks
    // nothing. Matches are never marked.
    void Mark(std::optional<std::uint32_t> next);
    std::uint32_t PositionAt(int row) const { return m_positions[static_cast<std::size_t>(row)]; }
    // The words each row's match takes.
    std::size_t Length() const { return m_nLength; }
    bool Marked(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CExploration* m_pExploration = nullptr;
    std::vector<std::uint32_t> m_positions;
    std::size_t m_nLength = 1;
    bool m_bOfWord = false;
    std::optional<std::uint32_t> m_mark;
};
