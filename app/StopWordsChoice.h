// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "explore/StopWords.h"

class CExploration;
class QCheckBox;
class QComboBox;

// "Hide stop words", and which: the text's 50 commonest or those of a file, one word a
// line, chosen in a file dialog. The list is made again for each text shown; the
// choice lasts as long as the window. Tells changed whenever the words set aside do.
class CStopWordsChoice : public QWidget {
public:
    CStopWordsChoice(QWidget* parent, std::function<void()> changed);

    // Another text is shown, whose words the list is made of.
    void TextShown(const CExploration* shown);
    // The stop words to hide, or null when none are.
    const CStopWords* Hidden() const;
    // Changes whenever Hidden does.
    std::uint64_t Version() const { return m_nVersion; }

    // Takes the words of the file at path; false, keeping the list it had, when it
    // cannot be read.
    bool UseFile(const QString& path);
    void UseCommonest();
    QCheckBox& HideBox() const { return *m_pHide; }

private:
    void Make();
    void OnChoice(int index);

    std::function<void()> m_changed;
    const CExploration* m_pShown = nullptr;
    CStopWords m_stop;
    std::string m_strList;  // the file's words; none for the commonest
    bool m_bFromFile = false;
    std::uint64_t m_nVersion = 1;
    QCheckBox* m_pHide;
    QComboBox* m_pWhich;
};
