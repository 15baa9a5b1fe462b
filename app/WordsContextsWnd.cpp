// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordsContextsWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <utility>

#include "app/ClustersPane.h"
#include "app/CollocatesPane.h"
#include "app/ContextSearch.h"
#include "app/DispersionPane.h"
#include "app/KeynessPane.h"
#include "app/StopWordsChoice.h"
#include "explore/Contexts.h"
#include "explore/TextDirection.h"
#include "platform/FileDialog.h"
#include "platform/QtFont.h"
#include "platform/Settings.h"
#include "view/PelmarShuffleView.h"

namespace {
// A frequent word has thousands of neighbours: the most frequent stand for them.
constexpr std::size_t kListedNeighbours = 12;

// Each neighbour isolated with its count, so that a right-to-left word keeps its count
// beside it; the whole list in the word's own direction, so that the words before a
// right-to-left word read from the right.
QString NeighbourList(const CWordEntry& entry, int k) {
    // k picks the side: ShowSelected passes LINK_PRED for the words before and LINK_SUCC for those
    // after.
    const std::vector<CNeighbourCount> neighbours = NeighboursByCount(entry, k);
    if (neighbours.empty()) {
        return "none";
    }
    QStringList items;
    for (std::size_t i = 0; i < std::min(neighbours.size(), kListedNeighbours); ++i) {
        // U+2068 opens an isolate that takes its direction from its first strongly directed
        // character, here normally the word's, and U+2069 closes it.
        items << QString("\u2068%1 (%2)\u2069")
                     .arg(ToQString(neighbours[i].entry->Text()))
                     .arg(neighbours[i].count);
    }
    QString list = items.join(", ");
    // With 15 neighbours, 12 are listed and " and 3 more" follows; with exactly 12 nothing is
    // added.
    if (neighbours.size() > kListedNeighbours) {
        list += QString(" and %1 more").arg(neighbours.size() - kListedNeighbours);
    }
    // U+2067 sets the list right to left and U+2066 left to right. The selected word decides,
    // whatever the direction of its neighbours.
    const QChar isolate = ReadsRightToLeft(entry.Text()) ? QChar(0x2067) : QChar(0x2066);
    return isolate + list + QChar(0x2069);
}

// The words before an occurrence lose their far end first when the column is narrow.
class CElideLeftDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

// Replaces the content of an existing file, since WriteOnly truncates it. A short write counts as
// a failure, just like an error.
bool WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}
}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns it. The
// body sets up the widgets, lays them out, restores the saved sizes and connects the signals, in
// that order; TextShown comes last because it fills the widgets and relies on those connections.
CWordsContextsWnd::CWordsContextsWnd(CPelmarShuffleView& view, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_pView(&view),
      m_pFilter(new QLineEdit(this)),
      m_pFollow(new QCheckBox("Follow the hover", this)),
      m_pTableView(new QTableView(this)),
      m_pNeighbours(new QLabel(this)),
      m_pContextsView(new QTableView(this)),
      m_pDispersion(new CDispersionPane(this,
                                        [this](std::size_t position) {
                                            if (m_pView != nullptr) {
                                                m_pView->ShowOccurrence(position);
                                            }
                                        })),
      m_pCollocates(new CCollocatesPane(this)),
      m_pClusters(new CClustersPane(this)),
      m_pKeyness(new CKeynessPane(this)),
      m_measures{m_pCollocates, m_pClusters, m_pKeyness},
      m_pStopWords(new CStopWordsChoice(this, [this] { StopWordsChanged(); })),
      m_pSearch(new QLineEdit(this)),
      m_pSort(new QComboBox(this)),
      m_pSearchNote(new QLabel(this)),
      m_pTabs(new QTabWidget(this)),
      m_pSplitter(new QSplitter(Qt::Vertical, this)) {
    setWindowTitle("Words and Contexts");
    m_pFilter->setPlaceholderText("Filter words");
    m_pFilter->setMinimumWidth(m_pFilter->fontMetrics().horizontalAdvance("Filter words") * 2);
    m_pFilter->setClearButtonEnabled(true);
    m_pFollow->setChecked(true);
    auto* exportButton = new QPushButton("Export...", this);

    m_pTableView->setModel(&m_table);
    // This sorts at once through CWordTableModel::sort, which returns without doing anything as
    // long as no text is set.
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
    // A view does not own its delegates, so the view is also made the parent, which deletes it.
    m_pContextsView->setItemDelegateForColumn(0, new CElideLeftDelegate(m_pContextsView));
    m_pContextsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pContextsView->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_pNeighbours->setWordWrap(true);
    // The words come from the text and may hold characters such as < or &; as plain text they are
    // shown as they are and not read as markup.
    m_pNeighbours->setTextFormat(Qt::PlainText);
    m_pSearch->setPlaceholderText("A word, a phrase, lov*, ?ing or /regular expression/");
    m_pSearch->setClearButtonEnabled(true);
    // ShowContexts casts the index of the chosen item to EMatchSort, so the items must keep the
    // order of that enum.
    m_pSort->addItems({"Text order", "L1", "L2", "L3", "R1", "R2", "R3"});
    m_pSearchNote->setWordWrap(true);
    m_pSearchNote->setTextFormat(Qt::PlainText);
    m_pSearchNote->hide();

    auto* contexts = new QWidget(m_pTabs);
    auto* search = new QHBoxLayout;
    auto* searchLabel = new QLabel("&Search:", contexts);
    searchLabel->setBuddy(m_pSearch);
    auto* sortLabel = new QLabel("Sort &by:", contexts);
    sortLabel->setBuddy(m_pSort);
    search->addWidget(searchLabel);
    search->addWidget(m_pSearch, 1);
    search->addWidget(sortLabel);
    search->addWidget(m_pSort);
    auto* contextsLayout = new QVBoxLayout(contexts);
    contextsLayout->addLayout(search);
    contextsLayout->addWidget(m_pSearchNote);
    contextsLayout->addWidget(m_pNeighbours);
    contextsLayout->addWidget(m_pContextsView);
    // ShowDispersion and ShowMeasures compare the current page by pointer, not by index, so the
    // order of the tabs can change without touching them.
    m_pTabs->addTab(contexts, "&Contexts");
    m_pTabs->addTab(m_pCollocates, "Co&llocates");
    m_pTabs->addTab(m_pClusters, "Cl&usters");
    m_pTabs->addTab(m_pKeyness, "&Keyness");
    m_pTabs->addTab(m_pDispersion, "&Dispersion");
    m_pSplitter->addWidget(m_pTableView);
    m_pSplitter->addWidget(m_pTabs);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pFilter, 1);
    top->addWidget(m_pStopWords);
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
    // Sorting and filtering make the rows anew: the selected word keeps its selection,
    // and a word the filter hides loses it, with its contexts.
    connect(&m_table, &QAbstractItemModel::modelReset, this, [this] {
        // RowOf gives -1 for a word that the filter or the stop words leave out.
        if (m_selected && m_table.RowOf(*m_selected) < 0) {
            ShowSelected(std::nullopt);
        }
        // The table view was connected to the model earlier, by setModel, so it has already
        // dropped its selection when this runs.
        SelectRow();
    });
    // setModel gives the view a new selection model, so this has to come after it.
    connect(m_pTableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (const auto entry = m_table.EntryAt(current.row());
                    current.isValid() && entry != m_selected) {
                    // Reached only for a word that is not selected yet. SelectRow also changes the
                    // current row, but by then m_selected holds its entry, which keeps the two
                    // from calling each other in a circle.
                    ShowSelected(entry);
                }
            });
    connect(m_pContextsView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_pView != nullptr) {
            m_pView->ShowOccurrence(m_contexts.PositionAt(index.row()));
        }
    });
    // The dispersion and the measures are worked out when they are shown.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this] {
        ShowDispersion();
        // Passing isVisible keeps a tab change in a hidden window from showing a pane.
        ShowMeasures(isVisible());
    });
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] {
        // The plot takes the search text as well as the selected word, so both are brought up to
        // date.
        ShowContexts();
        ShowDispersion();
    });
    connect(m_pSort, &QComboBox::currentIndexChanged, this, [this] { ShowContexts(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { Remember(); });

    m_rest.setSingleShot(true);
    m_rest.setInterval(FOLLOW_AFTER_MS);
    // ViewChanged starts this timer when the pointer reaches another word, and Rested selects that
    // word if the pointer is still on it.
    connect(&m_rest, &QTimer::timeout, this, &CWordsContextsWnd::Rested);
    connect(&view, &CPelmarShuffleView::explorationChanged, this, &CWordsContextsWnd::ViewChanged);
    connect(&view.Session(), &CTextSession::textShown, this, &CWordsContextsWnd::TextShown);
    // textShown tells only of later texts; the one already there is taken here.
    TextShown();
}

CWordsContextsWnd::~CWordsContextsWnd() {
    // The splitter is a child widget, deleted by QWidget's destructor after this body, so its
    // sizes can still be read.
    Remember();
}

void CWordsContextsWnd::hideEvent(QHideEvent* event) {
    // Closing the window hides it too, so its size is saved here without a close handler.
    Remember();
    ShowMeasures(false);
    QWidget::hideEvent(event);
}

void CWordsContextsWnd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowMeasures(true);
}

void CWordsContextsWnd::ShowMeasures(bool visible) {
    for (CMeasurePane* pane : m_measures) {
        // At most one pane is shown. With the Clusters tab in front of a visible window, that pane
        // gets true and the other two false; with Contexts or Dispersion in front, all three get
        // false.
        pane->SetShown(visible && m_pTabs->currentWidget() == pane);
    }
}

CMeasureInputs CWordsContextsWnd::MeasureInputs() const {
    const CStopWords* stop = m_pStopWords->Hidden();
    // Version starts at 1 and only grows, so 0 stands for no hidden words. While the box is
    // unticked, choosing another list therefore leaves the panes' inputs as they were.
    return {m_pShown, m_selected, stop, stop != nullptr ? m_pStopWords->Version() : 0};
}

void CWordsContextsWnd::UpdateMeasures() {
    for (CMeasurePane* pane : m_measures) {
        // Every pane gets the inputs, not only the one in front, so a pane whose tab is opened
        // later already has the current ones.
        pane->SetInputs(MeasureInputs());
    }
}

void CWordsContextsWnd::StopWordsChanged() {
    // The table's reset drops a selected word it hides.
    m_table.HideStopWords(m_pStopWords->Hidden());
    // Needed even though ShowSelected also calls it: if the selected word stays in the table, the
    // reset does not lead there, yet the stop words have changed.
    UpdateMeasures();
}

void CWordsContextsWnd::TextShown() {
    // The explorer may have gone first, with the frame around both.
    if (m_pView == nullptr) {
        return;
    }
    m_pShown = &m_pView->Exploration();
    // An entry is a position in one text's word table, so the old number could name another word
    // in the new text. It is cleared before m_table.Reset, whose modelReset handler reads it.
    m_selected.reset();
    m_resting.reset();
    for (CMeasurePane* pane : m_measures) {
        pane->Forget();
    }
    // Must come before Hidden is read below, or the table would get the set made for the last
    // text. The choice does not report this change through its callback.
    m_pStopWords->TextShown(m_pShown);
    m_table.Reset(m_pShown);
    m_table.HideStopWords(m_pStopWords->Hidden());
    // The rows come in count order, from the top.
    m_pTableView->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    // The filter box keeps its text from one text to the next, but the new index starts without a
    // filter.
    m_table.Filter(m_pFilter->text());
    m_pTableView->scrollToTop();
    ShowSelected(std::nullopt);
    // ShowSelected lists contexts only when the search box is empty; with a search typed, this is
    // the call that runs it on the new text.
    ShowContexts();
    // Picks up a word already hovered in the new text.
    ViewChanged();
}

// A result that is not null promises three things its callers use without a test: m_pView is
// there, the box is ticked and m_pEntry is set.
const CPlacedWord* CWordsContextsWnd::Followed() const {
    if (m_pView == nullptr || !m_pFollow->isChecked()) {
        return nullptr;
    }
    const CPlacedWord* hovered = m_pView->Exploration().Hovered();
    return hovered != nullptr && hovered->m_pEntry != nullptr ? hovered : nullptr;
}

void CWordsContextsWnd::ViewChanged() {
    const CPlacedWord* hovered = Followed();
    if (hovered == nullptr) {
        return;
    }
    const std::uint32_t entry = hovered->m_pEntry->Position();
    if (entry != m_selected) {
        // Keys, finds and double clicks hover a word at once; the pointer may only pass.
        if (!m_pView->HoverByPointer()) {
            m_rest.stop();
            SelectEntry(entry);
        } else if (entry != m_resting) {
            m_resting = entry;
            // Starting a running QTimer begins its interval again, so a pointer moving from word
            // to word keeps putting the selection off.
            m_rest.start();
        }
    }
    // Tested again because SelectEntry may just have changed m_selected. While a word still waits
    // for the timer, the rows belong to another word and the mark is left alone.
    if (entry != m_selected) {
        return;
    }
    const CPlacedWord* right = hovered->m_pRight;
    // With "sea" selected and "shore" at m_pRight, the rows where "shore" follows "sea" are
    // highlighted. Without a neighbour that has an entry, the mark is removed.
    m_contexts.Mark(right != nullptr && right->m_pEntry != nullptr
                        ? std::optional(right->m_pEntry->Position())
                        : std::nullopt);
}

void CWordsContextsWnd::Rested() {
    // Emptied whatever the outcome, so that the same word can start a new wait later.
    const std::optional<std::uint32_t> resting = std::exchange(m_resting, std::nullopt);
    const CPlacedWord* hovered = Followed();
    // A pointer that went on to another window was passing.
    if (hovered != nullptr && m_pView->underMouse() && hovered->m_pEntry->Position() == resting) {
        // resting holds a value here: it has just compared equal to the hovered word's position.
        SelectEntry(*resting);
        // Now that the word is selected, this sets the mark that ViewChanged left out while the
        // word was waiting.
        ViewChanged();
    }
}

void CWordsContextsWnd::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
    } else if (!m_pFilter->text().isEmpty()) {
        // Escape first empties the filter and closes the window only when there is none, so with a
        // filter typed it takes two presses.
        m_pFilter->clear();
    } else {
        close();
    }
}

void CWordsContextsWnd::SelectEntry(std::uint32_t entry) {
    // Shown first, so that the row's selection below is no news.
    ShowSelected(entry);
    SelectRow();
}

void CWordsContextsWnd::SelectRow() {
    // The view can select a word that the filter hides. It then has contexts but no row, until the
    // next reset of the table drops it.
    const int row = m_selected ? m_table.RowOf(*m_selected) : -1;
    if (row >= 0) {
        m_pTableView->selectRow(row);
        m_pTableView->scrollTo(m_table.index(row, 0));
    }
}

void CWordsContextsWnd::ShowDispersion() {
    if (m_pTabs->currentWidget() == m_pDispersion) {
        m_pDispersion->Show(m_pShown, m_selected, m_pSearch->text().trimmed().toStdString());
    }
}

void CWordsContextsWnd::ShowSelected(std::optional<std::uint32_t> entry) {
    m_selected = entry;
    // Another text forgets the plot of the last, shown or not.
    if (!entry) {
        // Called directly because ShowDispersion does nothing unless its tab is in front.
        m_pDispersion->Show(m_pShown, std::nullopt, {});
    }
    // With the tab in front, this also puts back the plot of a typed search that the call above
    // has just cleared.
    ShowDispersion();
    // A search lists its matches whichever word is selected.
    if (m_pSearch->text().isEmpty()) {
        ShowContexts();
    }
    UpdateMeasures();
    if (!entry) {
        m_pNeighbours->clear();
        return;
    }
    // The entry is an index into the table of m_pShown, which is why TextShown changes the text
    // and clears the selection together.
    const CWordEntry& word = *m_pShown->Words().Entries()[*entry];
    // The arg call with three strings fills all the markers in one pass, so a % in a word or a
    // list is not taken for a marker.
    m_pNeighbours->setText(QString("Before %1: %2\nAfter %1: %3")
                               .arg(ToQString(word.Text()), NeighbourList(word, LINK_PRED),
                                    NeighbourList(word, LINK_SUCC)));
}

void CWordsContextsWnd::ShowContexts() {
    const auto sort = static_cast<EMatchSort>(m_pSort->currentIndex());
    const QString query = m_pSearch->text().trimmed();
    m_pSearchNote->hide();
    if (query.isEmpty()) {
        m_contexts.Show(m_pShown, m_selected, sort);
        return;
    }
    std::vector<CMatch> matches;
    try {
        // If the pattern is bad, the exception leaves matches empty and its text becomes the note.
        matches =
            SearchShownText(*m_pShown, std::span(&m_pShown->Sequence(), 1), query.toStdString());
        if (matches.empty()) {
            m_pSearchNote->setText("No match.");
        }
    } catch (const CPatternError& error) {
        m_pSearchNote->setText(error.what());
    }
    // Both cases that set a note, no match and a bad pattern, leave matches empty. This has to be
    // read before matches is moved from below.
    m_pSearchNote->setVisible(matches.empty());
    // Also called with no matches, so that the rows of the last search or word do not stay beside
    // the note.
    m_contexts.ShowMatches(m_pShown, std::move(matches), sort);
}

bool CWordsContextsWnd::ExportTable(const QString& path) const {
    std::ostringstream out;
    std::vector<EWordColumn> columns;
    for (int c = 0; c < WORD_COLUMN_COUNT; ++c) {
        // Columns hidden in the view are left out of the file.
        if (!m_pTableView->isColumnHidden(c)) {
            columns.push_back(static_cast<EWordColumn>(c));
        }
    }
    WriteWordCsv(out, *m_table.Index(), columns);
    return WriteFile(path, out.str());
}

bool CWordsContextsWnd::ExportContexts(const QString& path) const {
    std::string text;
    for (int row = 0; row < m_contexts.rowCount(); ++row) {
        // One line for each row, in the order shown, with the same width and match length that
        // CContextModel::data uses, so the file agrees with the screen. Unlike the view, this
        // makes all the rows at once.
        text +=
            ContextText(ContextAt(m_pShown->Words(), m_pShown->Sequence(),
                                  m_contexts.PositionAt(row), CONTEXT_WIDTH, m_contexts.Length())) +
            '\n';
    }
    return WriteFile(path, text);
}

bool CWordsContextsWnd::ExportMeasure(const CMeasurePane& pane, const QString& path) {
    std::ostringstream out;
    pane.Model().WriteCsv(out);
    return WriteFile(path, out.str());
}

void CWordsContextsWnd::OnExport() {
    struct CChoice {
        const char* label;
        const char* name;
        bool enabled;
        std::function<bool(const QString&)> write;
    };
    const auto measure = [](const CMeasurePane& pane) {
        // The inner lambda refers to the pane itself, a child of this window, and so stays valid
        // after measure has returned.
        return [&pane](const QString& path) { return ExportMeasure(pane, path); };
    };
    const std::array<CChoice, 5> choices{{
        {"The Table as CSV...", "words.csv", true,
         [this](const QString& path) { return ExportTable(path); }},
        {"The Contexts as Text...", "contexts.txt", m_contexts.rowCount() > 0,
         [this](const QString& path) { return ExportContexts(path); }},
        {"The Collocates as CSV...", "collocates.csv", m_pCollocates->HasRows(),
         measure(*m_pCollocates)},
        {"The Clusters as CSV...", "clusters.csv", m_pClusters->HasRows(), measure(*m_pClusters)},
        {"The Keyness as CSV...", "keyness.csv", m_pKeyness->HasRows(), measure(*m_pKeyness)},
    }};
    QMenu menu(this);
    for (const CChoice& choice : choices) {
        // The actions are added in the order of choices; the index of the chosen action is used
        // further down to find its choice, so nothing else may be added to this menu.
        menu.addAction(choice.label)->setEnabled(choice.enabled);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    // exec returns null when the menu is dismissed without a choice.
    if (chosen == nullptr) {
        return;
    }
    const CChoice& choice = choices[static_cast<std::size_t>(menu.actions().indexOf(chosen))];
    // The ending of the suggested name decides which file types the dialog offers.
    const bool csv = QString(choice.name).endsWith(".csv");
    QFileDialog dialog(
        this, "Export", choice.name,
        csv ? "CSV files (*.csv);;All Files (*)" : "Text files (*.txt);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    ShowFilesByName(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    if (!choice.write(path)) {
        QMessageBox::warning(this, "Export", QString("Cannot write %1.").arg(path));
    }
}

// Runs when the splitter moves, the window hides or it is destroyed. Resizing alone saves nothing
// until one of these happens.
void CWordsContextsWnd::Remember() const {
    CSettings settings = CSettings::OfApp();
    settings.SetWordsContextsSize(size());
    settings.SetWordsContextsSplit(m_pSplitter->sizes());
}
