// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClustersPane.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <limits>
#include <string>

#include "explore/Exploration.h"

// Lists recurring word runs of the shown text in a table, with two number fields and a checkbox to
// narrow them. An Update ends in Compute, which reads those controls, has Clusters count the runs
// and hands the result to the model. OptionValues and UsesEntry tell the base class which settings
// the rows depend on.
class CClustersPane::CModel : public CMeasureRows<CCluster> {
public:
    CModel() : CMeasureRows({{"Cluster", false}, {"Count", true}}) {}

protected:
    std::string Text(std::size_t row, int column) const override {
        return column == 0 ? ClusterText(Words(), At(row)) : std::to_string(At(row).count);
    }
    // Column 0 holds words, so the count answers for whichever column is asked.
    double Number(std::size_t row, int /*column*/) const override { return At(row).count; }
};

CClustersPane::CClustersPane(QWidget* parent)
    : CMeasurePane(parent, std::make_unique<CModel>(), 1),
      m_pLength(AddNumber("&N words:", MIN_CLUSTER_WORDS, MAX_CLUSTER_WORDS, 3)),
      m_pMinimum(AddNumber("M&inimum:", 1, std::numeric_limits<int>::max(), 2)),
      m_pWith(new QCheckBox("Only &with the selected word", this)) {
    AddOption({}, m_pWith);
    connect(m_pWith, &QCheckBox::toggled, this, [this] { Update(); });
}

CClustersPane::CModel& CClustersPane::Made() const {
    // The cast holds because the constructor gave the base a CModel; another model there would
    // make it undefined behaviour.
    return static_cast<CModel&>(Model());
}

const std::vector<CCluster>& CClustersPane::Rows() const {
    return Made().Rows();
}

std::vector<int> CClustersPane::OptionValues() const {
    // The checkbox goes in as 1 or 0, so the starting settings read {3, 2, 0}.
    return {m_pLength->value(), m_pMinimum->value(), m_pWith->isChecked() ? 1 : 0};
}

bool CClustersPane::UsesEntry() const {
    return m_pWith->isChecked();
}

void CClustersPane::Compute(const CMeasureInputs& inputs) {
    // With the box clear a text is enough; with it ticked a word must be selected too.
    const bool ready = inputs.shown != nullptr && (inputs.entry || !m_pWith->isChecked());
    Note().setText("Select a word to list the clusters that hold it.");
    Note().setVisible(!ready);
    if (!ready) {
        Made().Show(nullptr, {});
        return;
    }
    const CCorpus& corpus = inputs.shown->Corpus();
    // A selected word is passed on only while the box is ticked, since otherwise it would narrow a
    // list meant to hold all runs. A null stop list counts as an empty one.
    Made().Show(&corpus.Words(), Clusters(corpus.Words(), corpus.Sequences(), m_pLength->value(),
                                          static_cast<std::uint32_t>(m_pMinimum->value()),
                                          m_pWith->isChecked() ? inputs.entry : std::nullopt,
                                          inputs.stop != nullptr ? *inputs.stop : CStopWords{}));
}
