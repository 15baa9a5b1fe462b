// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class CWordTable;

// A table of measures as rows: first in the order they were made, then in the order of
// whichever column the reader sorts by (numbers as numbers, words by their bytes; equal
// rows keep the order they were made in). A new set of rows keeps the order chosen.
class CMeasureModel : public QAbstractTableModel {
public:
    struct CColumn {
        const char* title;
        bool number;
    };
    explicit CMeasureModel(std::vector<CColumn> columns);

    // Writes the rows in the order shown under the columns' titles as CSV (UTF-8,
    // RFC 4180).
    void WriteCsv(std::ostream& out) const;
    // The text of a cell, in the order shown.
    std::string Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

protected:
    // Between BeginRows and EndRows, the rows are made anew, count of them.
    void BeginRows() { beginResetModel(); }
    void EndRows(std::size_t count);

    // What the made row holds in column: its text, and for a number column its value.
    virtual std::string Text(std::size_t row, int column) const = 0;
    virtual double Number(std::size_t row, int column) const = 0;

private:
    void Order();

    std::vector<CColumn> m_columns;
    std::vector<std::size_t> m_order;  // shown row → made row
    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

// A table of measures over rows of Row, made of the words of a table.
template <class Row>
class CMeasureRows : public CMeasureModel {
public:
    using CMeasureModel::CMeasureModel;

    // Shows rows, made of words, which must outlive them or be replaced first.
    void Show(const CWordTable* words, std::vector<Row> rows) {
        BeginRows();
        m_pWords = words;
        m_rows = std::move(rows);
        EndRows(m_rows.size());
    }
    const std::vector<Row>& Rows() const { return m_rows; }

protected:
    const CWordTable& Words() const { return *m_pWords; }
    const Row& At(std::size_t row) const { return m_rows[row]; }

private:
    const CWordTable* m_pWords = nullptr;
    std::vector<Row> m_rows;
};
