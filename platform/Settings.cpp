// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QSettings>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/WinApp.h"

namespace {
// These names are part of the stored format: with another spelling, lists saved earlier would no
// longer be found.
const QString kRecentFileList = "Recent File List";
const QString kRecentTextList = "Recent Text List";
const QString kPlaces = "Places";
// The program's own values.
const QString kSettings = "Settings/";

// A path's bytes, any of them, as one key of section: its slashes escaped too.
QString PathKey(std::string_view path) {
    // QSettings takes a slash in a key as a step into a group, so /a/b.txt becomes the single key
    // %2Fa%2Fb.txt. A percent sign is escaped as well, which keeps different paths on different
    // keys, and the result is plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(
        QByteArray(path.data(), static_cast<qsizetype>(path.size())).toPercentEncoding());
}
QString EncodingKey(std::string_view path) {
    return "Encodings/" + PathKey(path);
}

// A place as it is stored: "page size modified written", written counting up from
// one place to the next so that the oldest is known.
struct CStoredPlace {
    CTextPlace place;
    // Stays 0 for an entry that can't be parsed, which ranks it as older than any place SetPlaceOf
    // has numbered.
    std::int64_t written = 0;
};

std::optional<CStoredPlace> ParsePlace(const QString& value) {
    const QStringList parts = value.split(' ');
    // A missing value arrives as an empty string, which splits into one part, and is turned away
    // here.
    if (parts.size() != 4) {
        return std::nullopt;
    }
    bool ok[4] = {};
    // "3 1200 5000 7" gives page 3, size 1200, modified 5000, written 7. A part that is no number,
    // or too large for its type, leaves its ok false.
    const CStoredPlace stored{.place = {.page = parts[0].toInt(&ok[0]),
                                        .size = parts[1].toLongLong(&ok[1]),
                                        .modified = parts[2].toLongLong(&ok[2])},
                              .written = parts[3].toLongLong(&ok[3])};
    if (!std::ranges::all_of(ok, std::identity{}) || stored.place.page < 0) {
        return std::nullopt;
    }
    return stored;
}
}  // namespace

// The profile is borrowed: it must outlive this object, and it may be null.
CSettings::CSettings(QSettings* profile) : m_pProfile(profile) {}

CSettings CSettings::OfApp() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->Settings() : CSettings(nullptr);
}

QStringList CSettings::RecentFiles(int max) const {
    return List(kRecentFileList, "File", max);
}

void CSettings::SetRecentFiles(const QStringList& paths) {
    SetList(kRecentFileList, "File", paths);
}

QStringList CSettings::RecentTexts() const {
    return List(kRecentTextList, "Text", MAX_RECENT_TEXTS);
}

void CSettings::SetRecentTexts(const QStringList& paths) {
    // Cut on writing as well as on reading, whereas SetRecentFiles stores all it is given and
    // leaves the limit to its reader.
    SetList(kRecentTextList, "Text", paths.mid(0, MAX_RECENT_TEXTS));
}

QStringList CSettings::List(const QString& section, const QString& name, int max) const {
    QStringList values;
    // Numbering starts at 1, and a gap doesn't end the loop: with only File1 and File3 stored and
    // a max of 4, both are returned, in that order.
    for (int i = 1; m_pProfile != nullptr && i <= max; ++i) {
        values.append(m_pProfile->value(QString("%1/%2%3").arg(section, name).arg(i)).toString());
    }
    // A null QString equals an empty one, so this drops missing entries and those stored empty.
    values.removeAll(QString());
    return values;
}

void CSettings::SetList(const QString& section, const QString& name, const QStringList& values) {
    if (m_pProfile == nullptr) {
        return;
    }
    // Without this, a list shrinking from five entries to three would keep its old fourth and
    // fifth. An empty list just leaves the section removed.
    m_pProfile->remove(section);
    for (int i = 0; i < values.size(); ++i) {
        m_pProfile->setValue(QString("%1/%2%3").arg(section, name).arg(i + 1), values[i]);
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
    // Any number but 0 reads as on.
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

bool CSettings::WholeFile() const {
    return Int(kSettings + "WholeFile", 0) != 0;
}

void CSettings::SetWholeFile(bool on) {
    Write(kSettings + "WholeFile", on ? 1 : 0);
}

std::string CSettings::EncodingOf(std::string_view path) const {
    return m_pProfile != nullptr ? m_pProfile->value(EncodingKey(path)).toString().toStdString()
                                 : std::string();
}

void CSettings::SetEncodingOf(std::string_view path, std::string_view encoding) {
    // An empty encoding removes the key instead of storing an empty value; EncodingOf returns an
    // empty string either way.
    if (encoding.empty()) {
        if (m_pProfile != nullptr) {
            m_pProfile->remove(EncodingKey(path));
            m_pProfile->sync();
        }
        return;
    }
    Write(EncodingKey(path), QString::fromLatin1(encoding));
}

std::optional<CTextPlace> CSettings::PlaceOf(std::string_view path) const {
    if (m_pProfile == nullptr) {
        return std::nullopt;
    }
    const auto stored = ParsePlace(m_pProfile->value(kPlaces + '/' + PathKey(path)).toString());
    return stored ? std::optional(stored->place) : std::nullopt;
}

void CSettings::SetPlaceOf(std::string_view path, const CTextPlace& place) {
    if (m_pProfile == nullptr) {
        return;
    }
    const QString key = PathKey(path);
    // At most a hundred places, read whole only here, while the reader turns pages.
    m_pProfile->beginGroup(kPlaces);
    // Inside the group, keys are relative to it, so they compare directly with key, which lacks
    // the prefix PlaceOf adds. The group must be ended before returning, or later reads and writes
    // through this profile would land under it.
    const QStringList keys = m_pProfile->childKeys();
    std::int64_t newest = 0;
    std::optional<std::pair<std::int64_t, QString>> oldest;
    for (const QString& other : keys) {
        const std::int64_t written =
            ParsePlace(m_pProfile->value(other).toString()).value_or(CStoredPlace{}).written;
        newest = std::max(newest, written);
        if (!oldest || written < oldest->first) {
            oldest = {written, other};
        }
    }
    // A path already stored is overwritten and pushes nothing out. With 100 places written 1 to
    // 100, a new path removes the one numbered 1 and is stored as 101.
    if (!keys.contains(key) && keys.size() >= MAX_PLACES && oldest) {
        m_pProfile->remove(oldest->second);
    }
    m_pProfile->setValue(
        key,
        QString("%1 %2 %3 %4").arg(place.page).arg(place.size).arg(place.modified).arg(newest + 1));
    m_pProfile->endGroup();
    m_pProfile->sync();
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
    // value() gives 0 for an index past the end, so a list that is too short stores 0 heights.
    Write(kSettings + "WordsContextsTable", heights.value(0));
    Write(kSettings + "WordsContextsContexts", heights.value(1));
}

int CSettings::Int(const QString& key, int def) const {
    if (m_pProfile == nullptr) {
        return def;
    }
    // Tells a stored 0 from a missing or unreadable value, which both convert to 0. The number
    // isn't checked for range here.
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
