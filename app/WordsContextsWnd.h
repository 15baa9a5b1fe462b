// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/WordsContextsModels.h"

class CClustersPane;
class CCollocatesPane;
class CDispersionPane;
class CExploration;
class CKeynessPane;
class CMeasurePane;
class CStopWordsChoice;
struct CMeasureInputs;
class CPelmarShuffleView;
class CPlacedWord;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QTableView;

// Words and Contexts: beside the explorer, every word of the shown text with its
// figures, and for the selected word its neighbours and every occurrence in context
// (or every match of a phrase or a pattern searched for), its collocates, the clusters
// of the model, the keyness of one of its texts against the others, or where the word
// occurs across the texts. Each measure is worked out while its tab is shown, when what
// it is made of changed. Stop words, when hidden, leave the table and the measures.
// It follows the explorer's hovered word when asked, marks where the hovered word
// stands before its shown right neighbour, and shows an occurrence in the explorer on
// a double click. A word the pointer hovers is followed once the pointer rests on it,
// so that words crossed on the way to this window leave it as it is. Escape clears the
// filter, else closes the window. Its size and splitter are remembered.
class CWordsContextsWnd : public QWidget {
public:
    CWordsContextsWnd(CPelmarShuffleView& view, QWidget* parent);
    ~CWordsContextsWnd() override;

    // The explorer showed another text: the table and the selection start afresh.
    void TextShown();
    // The explorer changed its page or hovered word.
    void ViewChanged();
    // Selects the word whose table position is entry, where the filter keeps it.
    void SelectEntry(std::uint32_t entry);
    std::optional<std::uint32_t> Selected() const { return m_selected; }

    CWordTableModel& Table() { return m_table; }
    CContextModel& Contexts() { return m_contexts; }
    QLineEdit& FilterEdit() { return *m_pFilter; }
    QCheckBox& FollowBox() { return *m_pFollow; }
    QLabel& NeighboursLabel() { return *m_pNeighbours; }
    QTableView& ContextsView() { return *m_pContextsView; }
    QTabWidget& Tabs() { return *m_pTabs; }
    CDispersionPane& Dispersion() { return *m_pDispersion; }
    CCollocatesPane& Collocates() { return *m_pCollocates; }
    CClustersPane& Clusters() { return *m_pClusters; }
    CKeynessPane& Keyness() { return *m_pKeyness; }
    CStopWordsChoice& StopWords() { return *m_pStopWords; }
    QLineEdit& SearchEdit() { return *m_pSearch; }
    QComboBox& SortBox() { return *m_pSort; }
    QLabel& SearchNote() { return *m_pSearchNote; }

    // Writes the table as shown to path as CSV, the contexts as plain text, or a
    // measure's table as shown as CSV. False when the file cannot be written.
    bool ExportTable(const QString& path) const;
    bool ExportContexts(const QString& path) const;
    static bool ExportMeasure(const CMeasurePane& pane, const QString& path);

    // How long the pointer rests on a word before it is followed.
    static constexpr int FOLLOW_AFTER_MS = 300;

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSelected(std::optional<std::uint32_t> entry);
    // The Dispersion tab, where it is shown: of what the search finds, else of the
    // selected word.
    void ShowDispersion();
    // The explorer's hovered word, where following it: null otherwise.
    const CPlacedWord* Followed() const;
    // The pointer rested on the word it hovers: it is followed.
    void Rested();
    // Selects the selected word's row, where the filter keeps it.
    void SelectRow();
    // The contexts of the selected word, or the matches of the search, in the order
    // chosen; an invalid search says why and lists nothing.
    void ShowContexts();
    CMeasureInputs MeasureInputs() const;
    void UpdateMeasures();
    void StopWordsChanged();
    // Which measure is shown: the current tab's, while the window is visible.
    void ShowMeasures(bool visible);
    void OnExport();
    void Remember() const;

    QPointer<CPelmarShuffleView> m_pView;
    const CExploration* m_pShown = nullptr;
    CWordTableModel m_table;
    CContextModel m_contexts;
    std::optional<std::uint32_t> m_selected;
    // The word the pointer hovers, followed once the rest timer ends on it.
    std::optional<std::uint32_t> m_resting;
    QTimer m_rest;
    QLineEdit* m_pFilter;
    QCheckBox* m_pFollow;
    QTableView* m_pTableView;
    QLabel* m_pNeighbours;
    QTableView* m_pContextsView;
    CDispersionPane* m_pDispersion;
    CCollocatesPane* m_pCollocates;
    CClustersPane* m_pClusters;
    CKeynessPane* m_pKeyness;
    std::vector<CMeasurePane*> m_measures;
    CStopWordsChoice* m_pStopWords;
    QLineEdit* m_pSearch;
    QComboBox* m_pSort;
    QLabel* m_pSearchNote;
    QTabWidget* m_pTabs;
    QSplitter* m_pSplitter;
};
