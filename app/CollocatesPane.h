// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "app/MeasurePane.h"
#include "explore/Collocates.h"

class QSpinBox;

// The Collocates tab: the words that keep company with the selected word within a span
// of words, with how often they stood there, their count and the three measures, first
// by log-likelihood.
class CCollocatesPane : public CMeasurePane {
public:
    explicit CCollocatesPane(QWidget* parent);

    const std::vector<CCollocate>& Rows() const;
    QSpinBox& Span() const { return *m_pSpan; }
    QSpinBox& Minimum() const { return *m_pMinimum; }

protected:
    std::vector<int> OptionValues() const override;
    bool UsesEntry() const override { return true; }
    void Compute(const CMeasureInputs& inputs) override;

private:
    class CModel;
    CModel& Made() const;

    QSpinBox* m_pSpan;
    QSpinBox* m_pMinimum;
};
