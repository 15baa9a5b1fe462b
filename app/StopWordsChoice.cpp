// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StopWordsChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

#include "explore/Exploration.h"
#include "platform/FileDialog.h"

namespace {
// Keeps the set of words to hide in step with a check box, a combo box and the text shown. A new
// text or a new source goes through Make, which rebuilds the set and raises the version; ticking
// the box rebuilds nothing but raises the version too, because it changes what Hidden returns. The
// user's choices end by calling m_changed, whereas TextShown does not, so its caller must fetch
// Hidden again itself. The two constants are combo indexes and must match the order in which the
// constructor adds the items.
constexpr int kCommonest = 0;
constexpr int kFromFile = 1;
}  // namespace

CStopWordsChoice::CStopWordsChoice(QWidget* parent, std::function<void()> changed)
    : QWidget(parent),
      m_changed(std::move(changed)),
      m_pHide(new QCheckBox("&Hide stop words", this)),
      m_pWhich(new QComboBox(this)) {
    m_pWhich->addItem(QString("the text's %1 commonest").arg(CStopWords::AUTOMATIC));
    m_pWhich->addItem("from a file...");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pHide);
    layout->addWidget(m_pWhich);
    connect(m_pHide, &QCheckBox::toggled, this, [this] {
        ++m_nVersion;
        m_changed();
    });
    // activated comes only from the user, even when the same entry is picked again, so another
    // file can be chosen while one is in use.
    connect(m_pWhich, &QComboBox::activated, this, &CStopWordsChoice::OnChoice);
}

void CStopWordsChoice::TextShown(const CExploration* shown) {
    m_pShown = shown;
    Make();
}

const CStopWords* CStopWordsChoice::Hidden() const {
    return m_pHide->isChecked() ? &m_stop : nullptr;
}

void CStopWordsChoice::Make() {
    if (m_pShown == nullptr) {
        m_stop = {};
    } else if (m_bFromFile) {
        // The list is kept as text, so a new text is matched against it without reading the file
        // again.
        m_stop = CStopWords::FromList(m_pShown->Words(), m_strList, m_pShown->Rule());
    } else {
        m_stop = CStopWords::MostFrequent(m_pShown->Words());
    }
    ++m_nVersion;
}

bool CStopWordsChoice::UseFile(const QString& path) {
    // Only a file: a FIFO or a device would hold the window.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray list = file.readAll();
    // readAll returns an empty array for a failed read as for an empty file; only error() tells
    // them apart. No member has changed yet, so the old list survives a failure.
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    m_strList = list.toStdString();
    m_bFromFile = true;
    const QSignalBlocker blocker(m_pWhich);
    m_pWhich->setItemText(kFromFile, QString("from %1").arg(QFileInfo(path).fileName()));
    m_pWhich->setCurrentIndex(kFromFile);
    Make();
    m_changed();
    return true;
}

void CStopWordsChoice::UseCommonest() {
    m_bFromFile = false;
    m_strList.clear();
    const QSignalBlocker blocker(m_pWhich);
    m_pWhich->setItemText(kFromFile, "from a file...");
    m_pWhich->setCurrentIndex(kCommonest);
    Make();
    m_changed();
}

void CStopWordsChoice::OnChoice(int index) {
    if (index == kCommonest) {
        UseCommonest();
        return;
    }
    QFileDialog dialog(this, "Stop Words", {}, "Text files (*.txt);;All Files (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    ShowFilesByName(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString path = chosen ? dialog.selectedFiles().constFirst() : QString();
    if (chosen && !UseFile(path)) {
        QMessageBox::warning(this, "Stop Words", QString("Cannot read %1.").arg(path));
    }
    // Without a file the commonest stay chosen.
    if (!m_bFromFile) {
        // Picking the file entry has already moved the combo, so a cancelled dialog has to move it
        // back.
        const QSignalBlocker blocker(m_pWhich);
        m_pWhich->setCurrentIndex(kCommonest);
    }
}
