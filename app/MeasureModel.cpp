// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MeasureModel.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "explore/TableText.h"
#include "platform/QtFont.h"

// Presents the rows a subclass holds through m_order, which maps each shown row to a made one.
// Sorting rearranges only that map and never the rows. Text and Number therefore take made row
// numbers, while Cell, data and WriteCsv work in the order shown. New rows go between BeginRows
// and EndRows, which rebuilds the map and applies the chosen sort again.
CMeasureModel::CMeasureModel(std::vector<CColumn> columns) : m_columns(std::move(columns)) {}

void CMeasureModel::EndRows(std::size_t count) {
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    // Sorted before the reset ends, so that views first read the rows in their final order.
    Order();
    endResetModel();
}

void CMeasureModel::Order() {
    if (m_nSortColumn < 0) {
        return;
    }
    const int column = m_nSortColumn;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Back to the made order first, so that the stable sort leaves equal rows in it whatever the
    // last sort was. Values 5, 7, 5 sorted descending give rows 1, 0, 2.
    std::sort(m_order.begin(), m_order.end());
    if (m_columns[static_cast<std::size_t>(column)].number) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
            // Descending swaps the operands instead of negating the result, which would make equal
            // rows compare as less than each other.
            return ascending ? Number(a, column) < Number(b, column)
                             : Number(b, column) < Number(a, column);
        });
    } else {
        std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
            return ascending ? Text(a, column) < Text(b, column)
                             : Text(b, column) < Text(a, column);
        });
    }
}

std::string CMeasureModel::Cell(int row, int column) const {
    return Text(m_order[static_cast<std::size_t>(row)], column);
}

void CMeasureModel::WriteCsv(std::ostream& out) const {
    std::vector<std::string> fields;
    for (const CColumn& column : m_columns) {
        fields.emplace_back(column.title);
    }
    WriteTableLine(out, fields, ETableForm::Csv);
    for (int row = 0; row < rowCount(); ++row) {
        for (int c = 0; c < columnCount(); ++c) {
            fields[static_cast<std::size_t>(c)] = Cell(row, c);
        }
        WriteTableLine(out, fields, ETableForm::Csv);
    }
}

int CMeasureModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int CMeasureModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CMeasureModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole) {
        return ToQString(Cell(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole &&
        m_columns[static_cast<std::size_t>(index.column())].number) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant CMeasureModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return QString(m_columns[static_cast<std::size_t>(section)].title);
    }
    return {};
}

void CMeasureModel::sort(int column, Qt::SortOrder order) {
    // A column out of range, such as -1, keeps the present order and causes no reset.
    if (column < 0 || column >= columnCount()) {
        return;
    }
    beginResetModel();
    m_nSortColumn = column;
    m_sortOrder = order;
    Order();
    endResetModel();
}
