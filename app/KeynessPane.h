// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/MeasurePane.h"
#include "explore/Keyness.h"

class QComboBox;

// The Keyness tab: what sets one text of the model apart from the rest, the words it
// uses more than the others first. The texts are chosen by file name.
class CKeynessPane : public CMeasurePane {
public:
    explicit CKeynessPane(QWidget* parent);

    const std::vector<CKeyword>& Rows() const;
    QComboBox& Target() const { return *m_pTarget; }

protected:
    std::vector<int> OptionValues() const override;
    bool UsesEntry() const override { return false; }
    void Compute(const CMeasureInputs& inputs) override;

private:
    class CModel;
    CModel& Made() const;

    QComboBox* m_pTarget;
    std::vector<std::string> m_listed;  // the paths of the texts the choice lists
};
