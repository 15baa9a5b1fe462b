// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QSettings>

#include "platform/WinApp.h"

namespace {
const QString kRecentFileList = "Recent File List";
// The program's own values.
const QString kSettings = "Settings/";

// A path's bytes, any of them, as one key of the section: its slashes escaped too.
QString EncodingKey(std::string_view path) {
    return "Encodings/" +
           QString::fromLatin1(
               QByteArray(path.data(), static_cast<qsizetype>(path.size())).toPercentEncoding());
}

QString RecentFile(int number) {
    return QString("%1/File%2").arg(kRecentFileList).arg(number);
}
}  // namespace

CSettings::CSettings(QSettings* profile) : m_pProfile(profile) {}

CSettings CSettings::OfApp() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->Settings() : CSettings(nullptr);
}

QStringList CSettings::RecentFiles(int max) const {
    QStringList paths;
    for (int i = 1; m_pProfile != nullptr && i <= max; ++i) {
        paths.append(m_pProfile->value(RecentFile(i)).toString());
    }
    paths.removeAll(QString());
    return paths;
}

void CSettings::SetRecentFiles(const QStringList& paths) {
    if (m_pProfile == nullptr) {
        return;
    }
    m_pProfile->remove(kRecentFileList);
    for (int i = 0; i < paths.size(); ++i) {
        m_pProfile->setValue(RecentFile(i + 1), paths[i]);
    }
    m_pProfile->sync();
}

int CSettings::PreviewPages() const {
    return Int(kSettings + "PreviewPages", 0);
}

void CSettings::SetPreviewPages(int pages) {
    Write(kSettings + "PreviewPages", pages);
}

int CSettings::Zoom() const {
    return Int(kSettings + "Zoom", 100);
}

void CSettings::SetZoom(int percent) {
    Write(kSettings + "Zoom", percent);
}

bool CSettings::WholeLines() const {
    return Int(kSettings + "WholeLines", 0) != 0;
}

void CSettings::SetWholeLines(bool on) {
    Write(kSettings + "WholeLines", on ? 1 : 0);
}

bool CSettings::UnicodeLetters() const {
    return Int(kSettings + "UnicodeLetters", 0) != 0;
}

void CSettings::SetUnicodeLetters(bool on) {
    Write(kSettings + "UnicodeLetters", on ? 1 : 0);
}

std::string CSettings::EncodingOf(std::string_view path) const {
    return m_pProfile != nullptr ? m_pProfile->value(EncodingKey(path)).toString().toStdString()
                                 : std::string();
}

void CSettings::SetEncodingOf(std::string_view path, std::string_view encoding) {
    if (encoding.empty()) {
        if (m_pProfile != nullptr) {
            m_pProfile->remove(EncodingKey(path));
            m_pProfile->sync();
        }
        return;
    }
    Write(EncodingKey(path), QString::fromLatin1(encoding));
}

int CSettings::Context() const {
    return Int(kSettings + "Context", 1);
}

void CSettings::SetContext(int words) {
    Write(kSettings + "Context", words);
}

QSize CSettings::WordsContextsSize() const {
    return {Int(kSettings + "WordsContextsWidth", 560),
            Int(kSettings + "WordsContextsHeight", 600)};
}

void CSettings::SetWordsContextsSize(QSize size) {
    Write(kSettings + "WordsContextsWidth", size.width());
    Write(kSettings + "WordsContextsHeight", size.height());
}

QList<int> CSettings::WordsContextsSplit() const {
    return {Int(kSettings + "WordsContextsTable", 300),
            Int(kSettings + "WordsContextsContexts", 300)};
}

void CSettings::SetWordsContextsSplit(const QList<int>& heights) {
    Write(kSettings + "WordsContextsTable", heights.value(0));
    Write(kSettings + "WordsContextsContexts", heights.value(1));
}

int CSettings::Int(const QString& key, int def) const {
    if (m_pProfile == nullptr) {
        return def;
    }
    bool isNumber = false;
    const int value = m_pProfile->value(key).toInt(&isNumber);
    return isNumber ? value : def;
}

void CSettings::Write(const QString& key, const QVariant& value) {
    if (m_pProfile != nullptr) {
        m_pProfile->setValue(key, value);
        m_pProfile->sync();
    }
}
