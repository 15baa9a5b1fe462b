// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordsContextsModels.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <span>
#include <utility>

#include "explore/Contexts.h"
#include "explore/Exploration.h"
#include "platform/QtFont.h"

// Feeds two table views, one from a sorted and filtered index of a text's words, the other from a
// list of word positions. Neither model stores cell text: data makes each cell when a view asks
// for it, out of the exploration the model points to. New rows are set between beginResetModel and
// endResetModel, which makes a view drop its selection, so whoever needs a row selected must
// select it again afterwards. Show and ShowMatches both fill m_positions, and m_bOfWord records
// whether the rows are one word's occurrences, the only ones Marked accepts.
void CWordTableModel::Reset(const CExploration* exploration) {
    beginResetModel();
    m_pExploration = exploration;
    // The new index knows nothing of the last one's filter, order or stop words; the caller sets
    // them again after Reset.
    m_pIndex =
        exploration != nullptr ? std::make_unique<CWordIndex>(exploration->Words()) : nullptr;
    endResetModel();
}

void CWordTableModel::Filter(const QString& part) {
    if (m_pIndex == nullptr) {
        return;
    }
    beginResetModel();
    // Lowering the typed text makes "The" and "the" filter alike.
    m_pIndex->Filter(part.toLower().toStdString());
    endResetModel();
}

void CWordTableModel::HideStopWords(const CStopWords* stop) {
    if (m_pIndex == nullptr) {
        return;
    }
    beginResetModel();
    m_pIndex->HideStopWords(stop != nullptr ? *stop : CStopWords{});
    endResetModel();
}

std::optional<std::uint32_t> CWordTableModel::EntryAt(int row) const {
    // An invalid QModelIndex has row -1, so a caller may pass its row unchecked and gets none.
    if (m_pIndex == nullptr || row < 0 || static_cast<std::size_t>(row) >= m_pIndex->Size()) {
        return std::nullopt;
    }
    return m_pIndex->EntryAt(static_cast<std::size_t>(row));
}

int CWordTableModel::RowOf(std::uint32_t entry) const {
    // A word without a row, or a model without a text, gives -1.
    const std::size_t row = m_pIndex != nullptr ? m_pIndex->RowOf(entry) : CWordIndex::npos;
    return row == CWordIndex::npos ? -1 : static_cast<int>(row);
}

int CWordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || m_pIndex == nullptr ? 0 : static_cast<int>(m_pIndex->Size());
}

int CWordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : WORD_COLUMN_COUNT;
}

QVariant CWordTableModel::data(const QModelIndex& index, int role) const {
    const auto column = static_cast<EWordColumn>(index.column());
    if (role == Qt::DisplayRole) {
        // m_pIndex needs no test here: without it rowCount is 0, so a view has no cell to ask for.
        return ToQString(WordCell((*m_pIndex)[static_cast<std::size_t>(index.row())], column));
    }
    if (role == Qt::TextAlignmentRole && column != EWordColumn::Word) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant CWordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return ToQString(WordColumnTitle(static_cast<EWordColumn>(section)));
    }
    return {};
}

void CWordTableModel::sort(int column, Qt::SortOrder order) {
    if (m_pIndex == nullptr) {
        return;
    }
    beginResetModel();
    m_pIndex->Sort(static_cast<EWordColumn>(column), order == Qt::AscendingOrder);
    endResetModel();
}

void CContextModel::Show(const CExploration* exploration, std::optional<std::uint32_t> entry,
                         EMatchSort sort) {
    // Without a text or a word the list is empty, which clears the rows of the word shown before.
    std::vector<std::uint32_t> positions = exploration != nullptr && entry
                                               ? exploration->Sequence().Occurrences(*entry)
                                               : std::vector<std::uint32_t>{};
    if (sort != EMatchSort::Position) {
        std::vector<CMatch> matches;
        matches.reserve(positions.size());
        for (const std::uint32_t position : positions) {
            // Each occurrence becomes a match one word long, so that the sorting made for searches
            // serves a single word too.
            matches.push_back({0, position, 1});
        }
        ShowMatches(exploration, std::move(matches), sort);
    } else {
        beginResetModel();
        m_pExploration = exploration;
        m_positions = std::move(positions);
        m_nLength = 1;
        endResetModel();
    }
    // Set after both branches, because ShowMatches clears it.
    m_bOfWord = true;
}

void CContextModel::ShowMatches(const CExploration* exploration, std::vector<CMatch> matches,
                                EMatchSort sort) {
    beginResetModel();
    m_pExploration = exploration;
    if (exploration != nullptr) {
        // SortMatches takes a span of texts; this one covers just the text shown.
        SortMatches(exploration->Words(), std::span(&exploration->Sequence(), 1), matches, sort);
    }
    m_positions.clear();
    m_positions.reserve(matches.size());
    for (const CMatch& match : matches) {
        m_positions.push_back(static_cast<std::uint32_t>(match.position));
    }
    // The first match's length stands for all of them. No matches give 1, the value a single word
    // has.
    m_nLength = matches.empty() ? 1 : matches.front().length;
    m_bOfWord = false;
    endResetModel();
}

void CContextModel::Mark(std::optional<std::uint32_t> next) {
    if (next == m_mark) {
        return;
    }
    m_mark = next;
    if (!m_positions.empty()) {
        // The rows stay the same and only their background may differ, so this avoids a reset,
        // which would lose the selection. Without rows there is no last index to name, hence the
        // test.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
    }
}

bool CContextModel::Marked(int row) const {
    return m_bOfWord && m_mark &&
           PairStandsAt(m_pExploration->Sequence(), PositionAt(row), *m_mark);
}

int CContextModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_positions.size());
}

int CContextModel::columnCount(const QModelIndex& parent) const {
    // Must agree with the cases in data and with the titles in headerData, which are indexed by
    // section without a check.
    return parent.isValid() ? 0 : 4;
}

QVariant CContextModel::data(const QModelIndex& index, int role) const {
    switch (role) {
        case Qt::DisplayRole: {
            // Made for the rows on screen only: the rest wait for the scroll bar.
            const CContextLine line = ContextAt(m_pExploration->Words(), m_pExploration->Sequence(),
                                                PositionAt(index.row()), CONTEXT_WIDTH, m_nLength);
            switch (index.column()) {
                case 0:
                    return ToQString(line.before);
                case 1:
                    return ToQString(line.word);
                case 2:
                    return ToQString(line.after);
                default:
                    return QString("%1:%2").arg(line.page).arg(line.line);
            }
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((index.column() == 0   ? Qt::AlignRight
                                        : index.column() == 1 ? Qt::AlignHCenter
                                                              : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        case Qt::FontRole:
            if (index.column() == 1) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::BackgroundRole:
            return Marked(index.row()) ? QBrush(QPalette().color(QPalette::Highlight).lighter(170))
                                       : QVariant();
        default:
            return {};
    }
}

QVariant CContextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const titles[] = {"Before", "Word", "After", "Page:Line"};
    return titles[section];
}
