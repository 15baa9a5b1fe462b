// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "app/MeasurePane.h"
#include "explore/Clusters.h"

class QCheckBox;
class QSpinBox;

// The Clusters tab: the runs of n words that recur, most frequent first, all of them
// or only those holding the selected word.
class CClustersPane : public CMeasurePane {
public:
    explicit CClustersPane(QWidget* parent);

    const std::vector<CCluster>& Rows() const;
    QSpinBox& Length() const { return *m_pLength; }
    QSpinBox& Minimum() const { return *m_pMinimum; }
    QCheckBox& WithSelected() const { return *m_pWith; }

protected:
    std::vector<int> OptionValues() const override;
    bool UsesEntry() const override;
    void Compute(const CMeasureInputs& inputs) override;

private:
    class CModel;
    CModel& Made() const;

    QSpinBox* m_pLength;
    QSpinBox* m_pMinimum;
    QCheckBox* m_pWith;
};
