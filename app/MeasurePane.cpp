// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MeasurePane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

// Joins a model, its table, a row of options and a note, and decides when the subclass's Compute
// runs. SetInputs, SetShown and a changed number all end in Update, which computes only while the
// pane is shown and KeyOf() differs from the key of the last go. Forget is the exception: it
// computes at once from empty inputs.
CMeasurePane::CMeasurePane(QWidget* parent, std::unique_ptr<CMeasureModel> model, int sortColumn)
    : QWidget(parent),
      m_pModel(std::move(model)),
      m_pOptions(new QHBoxLayout),
      m_pNote(new QLabel(this)),
      m_pTable(new QTableView(this)) {
    m_pNote->setWordWrap(true);
    m_pNote->hide();
    m_pTable->setModel(m_pModel.get());
    // Set before sorting is enabled, because enabling it sorts at once by the header's indicator.
    m_pTable->horizontalHeader()->setSortIndicator(sortColumn, Qt::DescendingOrder);
    m_pTable->setSortingEnabled(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Narrow enough for a word, five numbers and the log-likelihood's heading side by side.
    m_pTable->horizontalHeader()->setDefaultSectionSize(
        m_pTable->fontMetrics().horizontalAdvance("Log-likelihood") + 16);
    m_pOptions->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_pOptions);
    layout->addWidget(m_pNote);
    layout->addWidget(m_pTable, 1);
}

// The table goes first, with the model it shows.
CMeasurePane::~CMeasurePane() {
    // Members are destroyed before QWidget deletes its children, so the table would otherwise
    // outlive its model.
    delete m_pTable;
}

void CMeasurePane::AddOption(const QString& label, QWidget* field) {
    const int before = m_pOptions->count() - 1;  // the stretch stays last
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(field);
        m_pOptions->insertWidget(before, caption);
    }
    // The count is read again, as a caption has moved the stretch: with the stretch alone, the
    // caption goes to 0 and the field to 1.
    m_pOptions->insertWidget(m_pOptions->count() - 1, field);
}

QSpinBox* CMeasurePane::AddNumber(const QString& label, int least, int most, int value) {
    auto* box = new QSpinBox(this);
    box->setRange(least, most);
    box->setValue(value);
    AddOption(label, box);
    // Connected after setValue, so the starting value calls no Update.
    connect(box, &QSpinBox::valueChanged, this, [this] { Update(); });
    return box;
}

void CMeasurePane::SetInputs(const CMeasureInputs& inputs) {
    m_inputs = inputs;
    Update();
}

void CMeasurePane::SetShown(bool shown) {
    m_bShown = shown;
    Update();
}

void CMeasurePane::Forget() {
    m_inputs = {};
    m_made.reset();
    // Run even while hidden, so no rows stay behind from the text before. With m_made empty, the
    // next Update while shown computes again.
    Compute(m_inputs);
}

bool CMeasurePane::HasRows() const {
    return m_made == KeyOf() && m_pModel->rowCount() > 0;
}

CMeasurePane::CKey CMeasurePane::KeyOf() const {
    // The selected word counts only for a pane that uses it; for others, selecting another word
    // leaves the key equal and the table as it is.
    return {m_inputs.shown, UsesEntry() ? m_inputs.entry : std::nullopt,
            m_inputs.stop != nullptr ? m_inputs.stopVersion : 0, OptionValues()};
}

void CMeasurePane::Update() {
    if (!m_bShown) {
        return;
    }
    if (KeyOf() == m_made) {
        return;
    }
    Compute(m_inputs);
    ++m_nComputed;
    // Taken after Compute, which may change the options; a key from before would differ at the
    // next Update and compute the same rows again.
    m_made = KeyOf();
}
