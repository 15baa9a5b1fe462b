// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "explore/Dispersion.h"

class CExploration;
class QScrollArea;

// Where a word occurs across each text of the shown model, as a dispersion plot as wide
// as the pane, under a line telling how often and how thinly it occurs. A click on a
// tick of the first text shows that occurrence in the explorer; the other texts have
// no pages there. "Save Picture..." writes the plot as PNG or SVG.
class CDispersionPane : public QWidget {
public:
    // showOccurrence is given the position in the first text of a tick clicked.
    CDispersionPane(QWidget* parent, std::function<void(std::size_t)> showOccurrence);
    ~CDispersionPane() override;

    // Shows where query, a search of the contexts' kind (a phrase, a wildcard or a
    // /regular expression/), matches in each text of shown, or with no query the
    // dispersion of entry; nothing for neither, or for a query that is no pattern. It is
    // worked out again only for another word or query: a new text is shown after
    // nothing.
    void Show(const CExploration* shown, std::optional<std::uint32_t> entry,
              const std::string& query);
    // The plot shown, for as wide as the pane is; none for no word.
    const CDispersionPlot* Plot() const { return m_plot ? &*m_plot : nullptr; }
    // What the plot is drawn on.
    QWidget& Canvas() const;

    // A text's line above its row: its name, how often the word occurs in it and how
    // many words it has.
    static std::string Label(const std::string& path, const CDispersion::Row& row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class CCanvas;

    // The plot made again for the pane's width.
    void Replot();
    void OnSave();

    std::function<void(std::size_t)> m_showOccurrence;
    std::optional<std::uint32_t> m_entry;
    std::string m_query;
    std::optional<CDispersion> m_dispersion;
    std::optional<CDispersionPlot> m_plot;
    std::vector<std::string> m_labels;
    QScrollArea* m_pArea;
    CCanvas* m_pCanvas;
};
