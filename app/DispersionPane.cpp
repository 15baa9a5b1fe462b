// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DispersionPane.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/ContextSearch.h"
#include "explore/Exploration.h"
#include "platform/DC.h"
#include "platform/QtSurface.h"
#include "view/PictureFile.h"
#include "view/TextSession.h"

// The plot itself, as tall as its rows, in the scroll area.
class CDispersionPane::CCanvas : public QWidget {
public:
    explicit CCanvas(CDispersionPane& pane) : m_pane(pane) { setCursor(Qt::PointingHandCursor); }

    // Draws the plot on white, from the canvas's top-left corner.
    void Draw(CDC& dc) const {
        // The background is part of the drawing, so a saved picture has it as well as the screen.
        dc.FillSolidRect({0, 0, width(), height()}, RGB(255, 255, 255));
        if (const CDispersionPlot* plot = m_pane.Plot(); plot != nullptr) {
            plot->Draw(dc, m_pane.m_labels);
        }
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // The painter is declared first so that it outlives the dc whose surface draws through it.
        QPainter painter(this);
        CDC dc(std::make_unique<CQtSurface>(*this, &painter));
        Draw(dc);
    }

    void mousePressEvent(QMouseEvent* event) override {
        const CDispersionPlot* plot = m_pane.Plot();
        // The event gives the position within the canvas, the same coordinates Draw uses, so
        // scrolling needs no correction.
        const QPoint at = event->position().toPoint();
        if (plot == nullptr) {
            return;
        }
        if (const auto occurrence = plot->OccurrenceAt({at.x(), at.y()});
            occurrence && occurrence->text == 0) {
            m_pane.m_showOccurrence(occurrence->position);
        }
    }

private:
    CDispersionPane& m_pane;
};

CDispersionPane::CDispersionPane(QWidget* parent, std::function<void(std::size_t)> showOccurrence)
    : QWidget(parent),
      m_showOccurrence(std::move(showOccurrence)),
      m_pArea(new QScrollArea(this)),
      m_pCanvas(new CCanvas(*this)) {
    // The canvas was made without a parent; from here the scroll area owns it and deletes it.
    m_pArea->setWidget(m_pCanvas);
    // The area now stretches the canvas to its viewport, and scrolls down once the canvas's
    // minimum height, set in Replot, is larger.
    m_pArea->setWidgetResizable(true);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* save = new QPushButton("Save Picture...", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pArea, 1);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
}

CDispersionPane::~CDispersionPane() = default;

QWidget& CDispersionPane::Canvas() const {
    return *m_pCanvas;
}

// Only a count of exactly 1 takes the singular: ": 1 time in 900 words", but ": 0 times in 900
// words".
std::string CDispersionPane::Label(const std::string& path, const CDispersion::Row& row) {
    const std::size_t count = row.positions.size();
    return FileName(path).toStdString() + ": " + std::to_string(count) +
           (count == 1 ? " time" : " times") + " in " + std::to_string(row.words) + " words";
}

void CDispersionPane::Show(const CExploration* shown, std::optional<std::uint32_t> entry,
                           const std::string& query) {
    // Whichever word is selected, a search is what the plot shows.
    if (!query.empty()) {
        // Dropping the entry before the comparison below also means that selecting other words
        // during a search does not repeat the search.
        entry.reset();
    }
    // The text itself is not compared: the same word in another text would keep the old plot
    // unless a call with neither word nor query came between.
    if (entry == m_entry && query == m_query) {
        return;
    }
    m_entry = entry;
    m_query = query;
    m_labels.clear();
    // The old result goes before the search, so a query that turns out to be no pattern leaves an
    // empty plot and not the previous one.
    m_dispersion.reset();
    if (shown != nullptr && !query.empty()) {
        try {
            m_dispersion.emplace(shown->Corpus(),
                                 SearchShownText(*shown, shown->Corpus().Sequences(), query));
        } catch (const CPatternError&) {
            // The contexts' search says why.
        }
    } else if (shown != nullptr && entry) {
        m_dispersion.emplace(shown->Corpus(), *entry);
    }
    if (m_dispersion) {
        // A dispersion exists only when shown was not null, so it can be used here. Labels, rows
        // and paths share one index, the text's number.
        for (std::size_t text = 0; text < m_dispersion->Rows().size(); ++text) {
            m_labels.push_back(Label(shown->Paths()[text], m_dispersion->Rows()[text]));
        }
    }
    Replot();
}

void CDispersionPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Replot();
}

// Makes the plot from the kept dispersion, so a resize lays it out anew without searching the
// texts again.
void CDispersionPane::Replot() {
    // The canvas is as wide as the scroll area's viewport shows.
    const int width = m_pArea->viewport()->width();
    m_plot.reset();
    if (m_dispersion) {
        m_plot.emplace(*m_dispersion, width);
    }
    // This height is what gives the scroll area something to scroll; without a plot it falls back
    // to 0.
    m_pCanvas->setMinimumHeight(m_plot ? m_plot->Height() : 0);
    m_pCanvas->update();
}

void CDispersionPane::OnSave() {
    // The grab takes in the whole canvas, including rows scrolled out of view. The SVG goes
    // through the same Draw, so both pictures show the same plot.
    AskAndSavePicture(this, m_pCanvas->grab().toImage(),
                      SvgPicture(m_pCanvas->size(), m_pCanvas->logicalDpiY(), QTransform(),
                                 [this](CDC& dc) { m_pCanvas->Draw(dc); }));
}
