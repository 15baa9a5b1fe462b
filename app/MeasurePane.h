// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/MeasureModel.h"

class CExploration;
class CStopWords;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTableView;

// What a table of measures is made from: the text shown, the word selected, and the
// stop words set aside (none, or a list with its version: a new list, a new version).
struct CMeasureInputs {
    const CExploration* shown = nullptr;
    std::optional<std::uint32_t> entry;
    const CStopWords* stop = nullptr;
    std::uint64_t stopVersion = 0;
};

// A tab of Words and Contexts holding a table of measures under its own options. The
// table is made only while the tab is shown, and only when what it is made from (the
// inputs and the options) changed since it was last made.
class CMeasurePane : public QWidget {
public:
    // The rows come first in the order model makes them, which sorting by sortColumn
    // descending keeps.
    CMeasurePane(QWidget* parent, std::unique_ptr<CMeasureModel> model, int sortColumn);
    ~CMeasurePane() override;

    // The inputs changed: the table is made again now if the tab is shown, else when
    // it is.
    void SetInputs(const CMeasureInputs& inputs);
    void SetShown(bool shown);
    // Another text is shown: the rows of the last go, and nothing made is kept.
    void Forget();

    // The rows are of the inputs and options given last, and there is one at least.
    bool HasRows() const;
    // How often the table was made: each time its inputs or options changed.
    int Computed() const { return m_nComputed; }
    CMeasureModel& Model() const { return *m_pModel; }
    QTableView& Table() const { return *m_pTable; }
    QLabel& Note() const { return *m_pNote; }

protected:
    // Puts an option in the row above the note and the table, after the label (none
    // for a check box, which has its own).
    void AddOption(const QString& label, QWidget* field);
    // A spin box from least to most, at value, as an option that makes the table again.
    QSpinBox* AddNumber(const QString& label, int least, int most, int value);
    // The options changed: the table is made again if the tab is shown.
    void Update();

    // The options' values, and whether the selected word is one of the inputs.
    virtual std::vector<int> OptionValues() const = 0;
    virtual bool UsesEntry() const = 0;
    // Makes the model's rows from inputs (none from no text shown), and says in the
    // note what is missing; it may set the options to fit the text.
    virtual void Compute(const CMeasureInputs& inputs) = 0;

private:
    // What the rows were made from.
    struct CKey {
        const CExploration* shown;
        std::optional<std::uint32_t> entry;
        std::uint64_t stopVersion;
        std::vector<int> options;
        bool operator==(const CKey&) const = default;
    };
    CKey KeyOf() const;

    std::unique_ptr<CMeasureModel> m_pModel;
    CMeasureInputs m_inputs;
    std::optional<CKey> m_made;
    bool m_bShown = false;
    int m_nComputed = 0;
    QHBoxLayout* m_pOptions;
    QLabel* m_pNote;
    QTableView* m_pTable;
};
