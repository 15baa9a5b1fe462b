// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CollocatesPane.h"

#include <QLabel>
#include <QSpinBox>
#include <limits>
#include <string>

#include "explore/Exploration.h"
#include "explore/TableText.h"

class CCollocatesPane::CModel : public CMeasureModel {
public:
    CModel()
        : CMeasureModel({{"Word", false},
                         {"Together", true},
                         {"Count", true},
                         {"MI", true},
                         {"T", true},
                         {"Log-likelihood", true}}) {}

    void Show(const CWordTable* words, std::vector<CCollocate> rows) {
        BeginRows();
        m_pWords = words;
        m_rows = std::move(rows);
        EndRows(m_rows.size());
    }
    const std::vector<CCollocate>& Rows() const { return m_rows; }

protected:
    std::string Text(std::size_t row, int column) const override {
        const CCollocate& c = m_rows[row];
        switch (column) {
            case 0:
                return m_pWords->Entries()[c.entry]->GetText();
            case 1:
                return std::to_string(c.together);
            case 2:
                return std::to_string(c.count);
            default:
                return FourDecimals(Number(row, column));
        }
    }
    double Number(std::size_t row, int column) const override {
        const CCollocate& c = m_rows[row];
        const double values[] = {0, double(c.together), double(c.count), c.mi, c.t, c.ll};
        return values[column];
    }

private:
    const CWordTable* m_pWords = nullptr;
    std::vector<CCollocate> m_rows;
};

CCollocatesPane::CCollocatesPane(QWidget* parent)
    : CMeasurePane(parent, std::make_unique<CModel>(), 5),
      m_pSpan(new QSpinBox(this)),
      m_pMinimum(new QSpinBox(this)) {
    m_pSpan->setRange(MIN_SPAN, MAX_SPAN);
    m_pSpan->setValue(DEFAULT_SPAN);
    m_pMinimum->setRange(1, std::numeric_limits<int>::max());
    m_pMinimum->setValue(static_cast<int>(DEFAULT_MINIMUM));
    AddOption("S&pan:", m_pSpan);
    AddOption("M&inimum:", m_pMinimum);
    connect(m_pSpan, &QSpinBox::valueChanged, this, [this] { Update(); });
    connect(m_pMinimum, &QSpinBox::valueChanged, this, [this] { Update(); });
}

CCollocatesPane::CModel& CCollocatesPane::Made() const {
    return static_cast<CModel&>(Model());
}

const std::vector<CCollocate>& CCollocatesPane::Rows() const {
    return Made().Rows();
}

std::vector<int> CCollocatesPane::OptionValues() const {
    return {m_pSpan->value(), m_pMinimum->value()};
}

void CCollocatesPane::Compute(const CMeasureInputs& inputs) {
    const bool ready = inputs.shown != nullptr && inputs.entry;
    Note().setText("Select a word to list the words that keep company with it.");
    Note().setVisible(!ready);
    if (!ready) {
        Made().Show(nullptr, {});
        return;
    }
    const CCorpus& corpus = inputs.shown->Corpus();
    Made().Show(&corpus.Words(),
                Collocates(corpus.Words(), corpus.Sequences(), *inputs.entry, m_pSpan->value(),
                           static_cast<std::uint32_t>(m_pMinimum->value()),
                           ECollocateMeasure::LogLikelihood,
                           inputs.stop != nullptr ? *inputs.stop : CStopWords{}));
}
