// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordsContextsWnd.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <sstream>

#include "explore/Contexts.h"
#include "platform/QtFont.h"
#include "platform/Settings.h"
#include "view/PelmarShuffleView.h"

namespace {
// Joins one word's neighbours on side k, in the order NeighboursByCount gives, as "the (12), of
// (3)". A word with no neighbour on that side gives "none", so the label never ends in a bare
// colon.
QString NeighbourList(const CWordEntry& entry, int k) {
    QStringList items;
    for (const CNeighbourCount& n : NeighboursByCount(entry, k)) {
        items << QString("%1 (%2)").arg(ToQString(n.entry->Text())).arg(n.count);
    }
    return items.isEmpty() ? "none" : items.join(", ");
}

// The words before an occurrence lose their far end first when the column is narrow.
class CElideLeftDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base fills the option from the index first; then just the elide mode is replaced, so the
    // alignment and font the model asks for stay in force.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

// True when the file opens and takes every byte; a failed open skips the write. WriteOnly empties
// an existing file, and without the Text flag line ends go out unchanged.
bool WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}
}  // namespace

CWordsContextsWnd::CWordsContextsWnd(CPelmarShuffleView& view, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_pView(&view),
      m_pFilter(new QLineEdit(this)),
      m_pFollow(new QCheckBox("Follow the hover", this)),
      m_pTableView(new QTableView(this)),
      m_pNeighbours(new QLabel(this)),
      m_pContextsView(new QTableView(this)),
      m_pSplitter(new QSplitter(Qt::Vertical, this)) {
    setWindowTitle("Words and Contexts");
    m_pFilter->setPlaceholderText("Filter words");
    m_pFilter->setClearButtonEnabled(true);
    m_pFollow->setChecked(true);
    auto* exportButton = new QPushButton("Export...", this);

    m_pTableView->setModel(&m_table);
    // Turning sorting on makes the view sort the model at once, before any text is set, so the
    // model's sort must cope with having no words. It also ties the header's indicator to sorting,
    // which the last line of this constructor relies on.
    m_pTableView->setSortingEnabled(true);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->verticalHeader()->hide();
    // Rows of one height need no measuring: a million of them scroll at once.
    m_pTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pContextsView->setModel(&m_contexts);
    m_pContextsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pContextsView->verticalHeader()->hide();
    m_pContextsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pContextsView->setWordWrap(false);
    // A view doesn't take ownership of a column's delegate; the parent given here deletes it.
    m_pContextsView->setItemDelegateForColumn(0, new CElideLeftDelegate(m_pContextsView));
    // Columns 0 and 2 share the spare width equally, which keeps the keyword between them near the
    // middle.
    m_pContextsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pContextsView->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_pNeighbours->setWordWrap(true);
    // Words come from the loaded text and might look like markup; plain text shows them literally
    // and keeps the line break between the two lists.
    m_pNeighbours->setTextFormat(Qt::PlainText);

    auto* lower = new QWidget(m_pSplitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(m_pNeighbours);
    lowerLayout->addWidget(m_pContextsView);
    // The order of these calls puts the table above and the contexts below. The remembered sizes
    // are matched to the panes by position, so setSizes has to follow both calls.
    m_pSplitter->addWidget(m_pTableView);
    m_pSplitter->addWidget(lower);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pFilter, 1);
    top->addWidget(m_pFollow);
    top->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pSplitter, 1);

    const CSettings settings = CSettings::OfApp();
    resize(settings.WordsContextsSize());
    m_pSplitter->setSizes(settings.WordsContextsSplit());

    connect(m_pFilter, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_table.Filter(text); });
    // Sorting and filtering make the rows anew: the selected word keeps its selection.
    connect(&m_table, &QAbstractItemModel::modelReset, this, [this] { SelectRow(); });
    // The selection model exists only once setModel has run. EntryAt is asked before isValid is
    // tested, so it also gets row -1. An invalid current row leaves the selected word alone, and
    // the comparison with m_selected stops a selection made by SelectRow from loading the same
    // word again.
    connect(m_pTableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (const auto entry = m_table.EntryAt(current.row());
                    current.isValid() && entry != m_selected) {
                    ShowSelected(entry);
                }
            });
    connect(m_pContextsView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_pView != nullptr) {
            m_pView->ShowOccurrence(m_contexts.PositionAt(index.row()));
        }
    });
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { Remember(); });

    connect(&view, &CPelmarShuffleView::explorationChanged, this, &CWordsContextsWnd::ViewChanged);
    connect(&view.Session(), &CTextSession::textShown, this, &CWordsContextsWnd::TextShown);
    // The view may have shown its text before these connections existed, so the first fill is
    // called by hand. Moving the indicator afterwards sorts that filled table by column 1, largest
    // first.
    TextShown();
    m_pTableView->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
}

// Saves here as well, because the base destructor no longer reaches this class's hideEvent. The
// splitter still exists: child widgets are deleted later, by QWidget.
CWordsContextsWnd::~CWordsContextsWnd() {
    Remember();
}

void CWordsContextsWnd::hideEvent(QHideEvent* event) {
    Remember();
    QWidget::hideEvent(event);
}

void CWordsContextsWnd::TextShown() {
    // The explorer may have gone first, with the frame around both.
    if (m_pView == nullptr) {
        return;
    }
    // Entry numbers hold for one text only, so the old selection is dropped before the table
    // changes: a model reset runs SelectRow, which would look up the old number among the new
    // words. The filter box keeps its text, so it is applied again to the new words.
    m_pShown = &m_pView->Exploration();
    m_selected.reset();
    m_table.Reset(m_pShown);
    m_table.Filter(m_pFilter->text());
    ShowSelected(std::nullopt);
    ViewChanged();
}

// When nothing is hovered or following is off, the last word and its marks stay as they are.
void CWordsContextsWnd::ViewChanged() {
    if (m_pView == nullptr) {
        return;
    }
    const CPlacedWord* hovered = m_pView->Exploration().Hovered();
    if (!m_pFollow->isChecked() || hovered == nullptr || hovered->m_pEntry == nullptr) {
        return;
    }
    const std::uint32_t entry = hovered->m_pEntry->Position();
    if (entry != m_selected) {
        SelectEntry(entry);
    }
    // Marked even when the word is unchanged, since the pointer can move to another occurrence
    // with a different right neighbour. Hovering "of" before "the" marks the rows reading "of
    // the"; without a right neighbour the mark is cleared.
    const CPlacedWord* right = hovered->m_pRight;
    m_contexts.Mark(right != nullptr && right->m_pEntry != nullptr
                        ? std::optional(right->m_pEntry->Position())
                        : std::nullopt);
}

void CWordsContextsWnd::SelectEntry(std::uint32_t entry) {
    // Shown first, so that the row's selection below is no news.
    ShowSelected(entry);
    SelectRow();
}

// Does nothing when no word is selected or RowOf gives a negative row. m_selected is kept, so a
// later reset that brings the word back selects its row again.
void CWordsContextsWnd::SelectRow() {
    const int row = m_selected ? m_table.RowOf(*m_selected) : -1;
    if (row >= 0) {
        m_pTableView->selectRow(row);
        m_pTableView->scrollTo(m_table.index(row, 0));
    }
}

// Keeps m_selected, the context rows and the neighbour label in step. entry must be a position in
// the entries of m_pShown, as it is used as an index unchecked.
void CWordsContextsWnd::ShowSelected(std::optional<std::uint32_t> entry) {
    m_selected = entry;
    m_contexts.Show(m_pShown, entry);
    if (!entry) {
        m_pNeighbours->clear();
        return;
    }
    const CWordEntry& word = *m_pShown->Words().Entries()[*entry];
    // One arg call with three texts fills all places in a single pass, so a word containing "%2"
    // isn't taken for a place to fill.
    m_pNeighbours->setText(QString("Before %1: %2\nAfter %1: %3")
                               .arg(ToQString(word.Text()), NeighbourList(word, LINK_PRED),
                                    NeighbourList(word, LINK_SUCC)));
}

// Hidden columns are left out. The CSV is built in memory first, so the file is opened only once
// its contents are complete.
bool CWordsContextsWnd::ExportTable(const QString& path) const {
    std::ostringstream out;
    std::vector<EWordColumn> columns;
    for (int c = 0; c < WORD_COLUMN_COUNT; ++c) {
        if (!m_pTableView->isColumnHidden(c)) {
            columns.push_back(static_cast<EWordColumn>(c));
        }
    }
    WriteWordCsv(out, *m_table.Index(), columns);
    return WriteFile(path, out.str());
}

// Each line is built anew from the occurrence's position, so text elided on screen is written as
// ContextText gives it. With no rows, an empty file is written and counts as success.
bool CWordsContextsWnd::ExportContexts(const QString& path) const {
    std::string text;
    for (int row = 0; row < m_contexts.rowCount(); ++row) {
        text += ContextText(ContextAt(m_pShown->Words(), m_pShown->Sequence(),
                                      m_contexts.PositionAt(row))) +
                '\n';
    }
    return WriteFile(path, text);
}

void CWordsContextsWnd::OnExport() {
    QMenu menu(this);
    QAction* table = menu.addAction("The Table as CSV...");
    QAction* contexts = menu.addAction("The Contexts as Text...");
    contexts->setEnabled(m_selected.has_value());
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == nullptr) {
        return;
    }
    const bool csv = chosen == table;
    const QString path = QFileDialog::getSaveFileName(
        this, "Export", csv ? "words.csv" : "contexts.txt",
        csv ? "CSV files (*.csv);;All Files (*)" : "Text files (*.txt);;All Files (*)");
    // An empty path means the dialog was cancelled: nothing is written and no warning appears.
    if (!path.isEmpty() && !(csv ? ExportTable(path) : ExportContexts(path))) {
        QMessageBox::warning(this, "Export", QString("Cannot write %1.").arg(path));
    }
}

// Runs on hiding, on destruction and when the splitter moves; resizing the window alone saves
// nothing until one of these follows.
void CWordsContextsWnd::Remember() const {
    CSettings settings = CSettings::OfApp();
    settings.SetWordsContextsSize(size());
    settings.SetWordsContextsSplit(m_pSplitter->sizes());
}
