// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeynessPane.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <string>

#include "explore/Exploration.h"
#include "explore/TableText.h"
#include "platform/QtFont.h"

// Ranks the words that set one text, or the added texts together, apart from the rest. Compute
// first brings the target list in line with the texts shown, then passes the chosen target to
// Keyness and the resulting rows to the model. Choosing another target calls Update.
class CKeynessPane::CModel : public CMeasureRows<CKeyword> {
public:
    CModel()
        : CMeasureRows(
              {{"Word", false}, {"Target", true}, {"Rest", true}, {"Log-likelihood", true}}) {}

protected:
    std::string Text(std::size_t row, int column) const override {
        const CKeyword& k = At(row);
        switch (column) {
            case 0:
                return Words().Entries()[k.entry]->GetText();
            case 1:
                return std::to_string(k.target);
            case 2:
                return std::to_string(k.rest);
            default:
                return FourDecimals(k.ll);
        }
    }
    double Number(std::size_t row, int column) const override {
        const CKeyword& k = At(row);
        // Columns 1 and 2 are the two counts; any other column gives the log-likelihood.
        return column == 1 ? k.target : column == 2 ? k.rest : k.ll;
    }
};

CKeynessPane::CKeynessPane(QWidget* parent)
    : CMeasurePane(parent, std::make_unique<CModel>(), 3), m_pTarget(new QComboBox(this)) {
    m_pTarget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddOption("&Target:", m_pTarget);
    connect(m_pTarget, &QComboBox::currentIndexChanged, this, [this] { Update(); });
}

CKeynessPane::CModel& CKeynessPane::Made() const {
    return static_cast<CModel&>(Model());
}

const std::vector<CKeyword>& CKeynessPane::Rows() const {
    return Made().Rows();
}

std::vector<int> CKeynessPane::OptionValues() const {
    // The index is -1 while the list is empty, a case Compute tests for.
    return {m_pTarget->currentIndex()};
}

void CKeynessPane::Compute(const CMeasureInputs& inputs) {
    // By the texts, not the exploration: another text's may stand where the last one's did.
    const std::vector<std::string> none;
    const std::vector<std::string>& paths = inputs.shown != nullptr ? inputs.shown->Paths() : none;
    // The list is rebuilt only when the paths differ, since rebuilding it on every update would
    // put the reader's choice back to the first text.
    if (paths != m_listed) {
        // Clearing and filling change the current index; unblocked, that signal would call Update
        // in the middle of Compute.
        const QSignalBlocker blocker(m_pTarget);
        m_pTarget->clear();
        for (const std::string& path : paths) {
            m_pTarget->addItem(QFileInfo(ToQString(path)).fileName());
        }
        // With two texts the one added is listed already.
        if (paths.size() > 2) {
            m_pTarget->addItem("The added texts");
        }
        m_listed = paths;
    }
    const bool several = inputs.shown != nullptr && inputs.shown->Paths().size() > 1;
    Note().setText("Keyness sets one text against the others: add another with Add Text first.");
    // With no text at all the note stays hidden, as its advice to add another would make no sense
    // yet.
    Note().setVisible(inputs.shown != nullptr && !several);
    m_pTarget->setEnabled(several);
    // A single text has nothing to be compared with, so the table is emptied.
    if (!several || m_pTarget->currentIndex() < 0) {
        Made().Show(nullptr, {});
        return;
    }
    const CCorpus& corpus = inputs.shown->Corpus();
    const auto target = static_cast<std::size_t>(m_pTarget->currentIndex());
    // The extra item follows the texts: with three of them, 0 to 2 name a text, and 3 is out of
    // range for the sequences and so becomes ADDED_TEXTS. This needs the list to keep the order of
    // the sequences.
    Made().Show(&corpus.Words(), Keyness(corpus.Words(), corpus.Sequences(),
                                         target < corpus.Sequences().size() ? target : ADDED_TEXTS,
                                         inputs.stop != nullptr ? *inputs.stop : CStopWords{}));
}
