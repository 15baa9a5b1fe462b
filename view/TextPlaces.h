// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>

#include "platform/Settings.h"

// Where the reader left each text opened, kept in the settings from one run to the
// next by the file's one path, and forgotten once the file's size or modification time
// changes; and the texts opened last. The page shown is written a moment after it
// changes, so that turning many pages writes once, and at once when the text is left.
class CTextPlaces {
public:
    CTextPlaces();
    CTextPlaces(const CTextPlaces&) = delete;
    CTextPlaces& operator=(const CTextPlaces&) = delete;
    // The text left last is written.
    ~CTextPlaces();

    // The text at path was opened: it goes first among the recent texts, and its page
    // is kept from now on. The page it was left at, while the file is as it was then.
    std::optional<int> Opened(const std::string& path);
    // The page shown of the text opened, from 0.
    void PageShown(int page);
    // The text opened is left, for another or at the end: its page is written now and
    // kept no more.
    void Leave();

    // The texts opened last, the newest first, by the paths Opened names them by.
    static QStringList RecentTexts();

private:
    void Write();

    std::string m_key;  // the text's one path; empty while no page is kept
    CTextPlace m_place;
    QTimer m_write;
};
