// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QSettings;
class QVariant;

// Where the reader left a text file: the page last shown, from 0, and the file's size
// and modification time (milliseconds since the epoch) then, by which a changed file
// is known.
struct CTextPlace {
    int page = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const CTextPlace&) const = default;
};

// The values the program remembers between runs, in the application's settings
// profile. Each keeps the section, name and form it has always had, so that older
// settings files go on working. A value not there, or not a number where one is
// wanted, reads as its default; a value written is stored at once. Over no profile,
// every value reads as its default and writing does nothing.
class CSettings {
public:
    explicit CSettings(QSettings* profile);
    // The running application's settings; with no application, none.
    static CSettings OfApp();

    // The recent-file list, the newest first: up to max paths, empty entries left out.
    QStringList RecentFiles(int max) const;
    // Replaces the whole list.
    void SetRecentFiles(const QStringList& paths);
    // The framework's print-preview pages: 0.
    int PreviewPages() const;
    void SetPreviewPages(int pages);

    // The main window's zoom in percent: 100.
    int Zoom() const;
    void SetZoom(int percent);
    // Whether the window shows Whole Lines: off.
    bool WholeLines() const;
    void SetWholeLines(bool on);
    // Whether Unicode letters cut the texts into words: off.
    bool UnicodeLetters() const;
    void SetUnicodeLetters(bool on);
    // Whether a text is read whole, Project Gutenberg's header and licence too: off.
    bool WholeFile() const;
    void SetWholeFile(bool on);
    // The encoding chosen for the file at path, as it was written: empty. Setting it
    // empty forgets the choice.
    std::string EncodingOf(std::string_view path) const;
    void SetEncodingOf(std::string_view path, std::string_view encoding);
    // Where the reader left the file at path: none when nothing is remembered. Writing
    // one, past MAX_PLACES files, forgets the file whose place was written longest ago.
    static constexpr int MAX_PLACES = 100;
    std::optional<CTextPlace> PlaceOf(std::string_view path) const;
    void SetPlaceOf(std::string_view path, const CTextPlace& place);
    // The texts opened last, the newest first: up to MAX_RECENT_TEXTS paths.
    static constexpr int MAX_RECENT_TEXTS = 10;
    QStringList RecentTexts() const;
    void SetRecentTexts(const QStringList& paths);
    // The words of context chosen last, as it was written: 1.
    int Context() const;
    void SetContext(int words);
    // The Words and Contexts window's size, 560 x 600, and the heights of its word
    // table and of the contexts below it, 300 each.
    QSize WordsContextsSize() const;
    void SetWordsContextsSize(QSize size);
    QList<int> WordsContextsSplit() const;
    void SetWordsContextsSplit(const QList<int>& heights);

private:
    // The numbered list of section, Name1 to Name<max>, and the whole list replaced.
    QStringList List(const QString& section, const QString& name, int max) const;
    void SetList(const QString& section, const QString& name, const QStringList& values);
    int Int(const QString& key, int def) const;
    void Write(const QString& key, const QVariant& value);

    QSettings* m_pProfile;
};
