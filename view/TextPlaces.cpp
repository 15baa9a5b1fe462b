// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/TextPlaces.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <chrono>

#include "view/TextSession.h"

namespace {
// Long enough for a held key's pages to go by.
constexpr std::chrono::milliseconds kWriteDelay{1000};
}  // namespace

// Remembers the page each text was left at, through the settings. Opened makes a text current by
// setting m_key and m_place, PageShown updates the page in memory and starts the timer, and Write
// runs from the timer or from Leave.
CTextPlaces::CTextPlaces() {
    m_write.setSingleShot(true);
    QObject::connect(&m_write, &QTimer::timeout, &m_write, [this] { Write(); });
}

CTextPlaces::~CTextPlaces() {
    Leave();
}

std::optional<int> CTextPlaces::Opened(const std::string& path) {
    // The earlier text's place has to be written while m_key and m_place are still its own.
    Leave();
    m_key = FileKey(path);
    const QFileInfo file(QFile::decodeName(m_key.c_str()));
    m_place = {.page = 0, .size = file.size(), .modified = file.lastModified().toMSecsSinceEpoch()};
    CSettings settings = CSettings::OfApp();
    QStringList recent = settings.RecentTexts();
    // Removing first keeps a path from being listed twice: a, b, c becomes c, a, b when c is
    // opened.
    recent.removeAll(file.filePath());
    recent.prepend(file.filePath());
    settings.SetRecentTexts(recent);

    const std::optional<CTextPlace> left = settings.PlaceOf(m_key);
    if (!left || left->size != m_place.size || left->modified != m_place.modified) {
        return std::nullopt;
    }
    m_place.page = left->page;
    return left->page;
}

void CTextPlaces::PageShown(int page) {
    if (m_key.empty()) {
        return;
    }
    m_place.page = page;
    // Starting a running timer begins its wait anew: pages shown at 0, 400 and 800 ms are written
    // once, at about 1800 ms.
    m_write.start(kWriteDelay);
}

void CTextPlaces::Leave() {
    if (!m_key.empty()) {
        Write();
        m_key.clear();
    }
}

QStringList CTextPlaces::RecentTexts() {
    return CSettings::OfApp().RecentTexts();
}

void CTextPlaces::Write() {
    // After Leave clears the key, a timer still running would write under an empty one.
    m_write.stop();
    CSettings::OfApp().SetPlaceOf(m_key, m_place);
}
