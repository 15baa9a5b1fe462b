// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CollocatesPane.h"

#include <QLabel>
#include <QSpinBox>
#include <limits>
#include <string>

#include "explore/Exploration.h"
#include "explore/TableText.h"

// Tabulates the words found near the selected word, with their counts and three association
// measures. Compute needs both a text and a selected word; it passes the span and minimum to
// Collocates and gives the rows to the model. The model turns a row and column into text for
// display and into a number, both by the same column order.
class CCollocatesPane::CModel : public CMeasureRows<CCollocate> {
public:
    // The order here fixes the column numbers that Text and Number go by: a column moved here must
    // be moved in both of them.
    CModel()
        : CMeasureRows({{"Word", false},
                        {"Together", true},
                        {"Count", true},
                        {"MI", true},
                        {"T", true},
                        {"Log-likelihood", true}}) {}

protected:
    std::string Text(std::size_t row, int column) const override {
        const CCollocate& c = At(row);
        switch (column) {
            case 0:
                return Words().Entries()[c.entry]->GetText();
            case 1:
                return std::to_string(c.together);
            case 2:
                return std::to_string(c.count);
            default:
                // Columns 3 to 5, the measures, take their value from Number, so the figure
                // displayed and the numeric value cannot differ.
                return FourDecimals(Number(row, column));
        }
    }
    double Number(std::size_t row, int column) const override {
        const CCollocate& c = At(row);
        // Indexed by column: 3 gives c.mi, 5 gives c.ll. The leading 0 stands in for the Word
        // column, which has no number, and keeps the others in place. A column above 5 would read
        // past the end.
        const double values[] = {0, double(c.together), double(c.count), c.mi, c.t, c.ll};
        return values[column];
    }
};

CCollocatesPane::CCollocatesPane(QWidget* parent)
    : CMeasurePane(parent, std::make_unique<CModel>(), 5),
      m_pSpan(AddNumber("S&pan:", MIN_SPAN, MAX_SPAN, DEFAULT_SPAN)),
      m_pMinimum(AddNumber("M&inimum:", 1, std::numeric_limits<int>::max(),
                           static_cast<int>(DEFAULT_MINIMUM))) {}

CCollocatesPane::CModel& CCollocatesPane::Made() const {
    return static_cast<CModel&>(Model());
}

const std::vector<CCollocate>& CCollocatesPane::Rows() const {
    return Made().Rows();
}

std::vector<int> CCollocatesPane::OptionValues() const {
    // The selected word is not among these values; UsesEntry reports that dependence instead.
    return {m_pSpan->value(), m_pMinimum->value()};
}

void CCollocatesPane::Compute(const CMeasureInputs& inputs) {
    // This test also guards the later reading of *inputs.entry, which is undefined when no word is
    // selected.
    const bool ready = inputs.shown != nullptr && inputs.entry;
    Note().setText("Select a word to list the words that keep company with it.");
    Note().setVisible(!ready);
    if (!ready) {
        // The empty list takes the place of rows worked out for an earlier word or text.
        Made().Show(nullptr, {});
        return;
    }
    const CCorpus& corpus = inputs.shown->Corpus();
    // The minimum is at least 1 by its field's range, so the cast to unsigned cannot wrap.
    Made().Show(&corpus.Words(),
                Collocates(corpus.Words(), corpus.Sequences(), *inputs.entry, m_pSpan->value(),
                           static_cast<std::uint32_t>(m_pMinimum->value()),
                           ECollocateMeasure::LogLikelihood,
                           inputs.stop != nullptr ? *inputs.stop : CStopWords{}));
}
