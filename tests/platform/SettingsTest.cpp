// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Every value the settings hold, as one reads them.
// A file an encoding was chosen for: any bytes a path may hold, slashes and "%" too.
constexpr std::string_view kChosenFile = "/home/reader/a b%2F\xE9.txt";

// Gathers what the getters return, so that one comparison checks them together and a failure
// prints them all. The tests fill it with designated initializers, which must keep the order of
// the fields here.
struct CValues {
    QStringList recentFiles;
    int previewPages;
    int zoom;
    bool unicodeLetters;
    std::string encoding;
    int context;
    QSize wordsContextsSize;
    QList<int> wordsContextsSplit;

    // A field added above joins the comparison by itself, but ValuesOf and PrintTo have to be
    // extended by hand.
    bool operator==(const CValues&) const = default;
};

// Fills the fields by position: two neighbouring ints swapped here would still compile. At most
// four recent files are asked for, and the encoding is that of kChosenFile alone.
CValues ValuesOf(const CSettings& settings) {
    return {settings.RecentFiles(4),      settings.PreviewPages(),          settings.Zoom(),
            settings.UnicodeLetters(),    settings.EncodingOf(kChosenFile), settings.Context(),
            settings.WordsContextsSize(), settings.WordsContextsSplit()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CValues. QList::value gives 0 for a missing index, so a split that came back too short can still
// be printed.
void PrintTo(const CValues& v, std::ostream* os) {
    *os << v.recentFiles.join(", ").toStdString() << "; pages " << v.previewPages << "; zoom "
        << v.zoom << "; unicode " << v.unicodeLetters << "; encoding " << v.encoding << "; context "
        << v.context << "; " << v.wordsContextsSize.width() << " x " << v.wordsContextsSize.height()
        << ", split " << v.wordsContextsSplit.value(0) << "/" << v.wordsContextsSplit.value(1);
}

class SettingsTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath("PelmarShuffle.ini"); }

    // Call it before a QSettings is made on Path(). The text is on disk once the QFile is
    // destroyed at the return. A failed ASSERT leaves only this helper, and the calling test runs
    // on.
    void WriteIni(const QByteArray& text) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that can't be opened reads as empty, which then fails the caller's search for its
    // lines.
    QByteArray ReadIni() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // GoogleTest makes a new fixture for each test, so each starts with an empty folder, removed
    // again with its contents.
    QTemporaryDir m_dir;
};

TEST_F(SettingsTest, AFileAsEarlierVersionsWroteItReadsBackValueForValue) {
    // QSettings escapes the space of the section's name in the file.
    WriteIni(
        "[Recent%20File%20List]\n"
        "File1=/home/reader/b.txt\n"
        "File2=\n"
        "File3=/home/reader/a b.txt\n"
        "\n"
        "[Settings]\n"
        "Context=3\n"
        "Encoding=KOI8-R\n"
        "PreviewPages=2\n"
        "UnicodeLetters=1\n"
        "WordsContextsContexts=210\n"
        "WordsContextsHeight=640\n"
        "WordsContextsTable=390\n"
        "WordsContextsWidth=720\n"
        "Zoom=150\n");
    QSettings profile(Path(), QSettings::IniFormat);
    const CSettings settings(&profile);
    // The empty entry is left out.
    const CValues written{.recentFiles = {"/home/reader/b.txt", "/home/reader/a b.txt"},
                          .previewPages = 2,
                          .zoom = 150,
                          .unicodeLetters = true,
                          .encoding = "",  // the one for every text, no longer read
                          .context = 3,
                          .wordsContextsSize = {720, 640},
                          .wordsContextsSplit = {390, 210}};
    // Size is width then height, split is table then contexts: 720 and 640, 390 and 210.
    EXPECT_EQ(ValuesOf(settings), written);
    EXPECT_EQ(settings.RecentFiles(1), QStringList{"/home/reader/b.txt"});
}

TEST_F(SettingsTest, WhatIsMissingOrNoNumberReadsAsTheDefault) {
    WriteIni(
        "[Settings]\n"
        "Zoom=large\n"
        "Context=\n"
        "UnicodeLetters=on\n"
        "WordsContextsWidth=800\n");
    QSettings profile(Path(), QSettings::IniFormat);
    // The null entry stands for having no profile at all.
    QSettings* const profiles[] = {&profile, nullptr};
    for (QSettings* given : profiles) {
        // Values fall back one by one: the width of 800 is kept while the missing height becomes
        // 600. With no profile the width is the default 560 too.
        const CValues defaults{.recentFiles = {},
                               .previewPages = 0,
                               .zoom = 100,
                               .unicodeLetters = false,
                               .encoding = "",
                               .context = 1,
                               .wordsContextsSize = {given != nullptr ? 800 : 560, 600},
                               .wordsContextsSplit = {300, 300}};
        EXPECT_EQ(ValuesOf(CSettings(given)), defaults);
    }
    // Without an application there is no profile: writing is dropped.
    CSettings::OfApp().SetZoom(200);
    EXPECT_EQ(CSettings::OfApp().Zoom(), 100);
}

TEST_F(SettingsTest, WrittenValuesReadBackInAFreshInstanceUnderTheirOldNames) {
    // Three old entries against two new ones, so a File3 left behind would show.
    WriteIni(
        "[Recent%20File%20List]\n"
        "File1=/old/1.txt\n"
        "File2=/old/2.txt\n"
        "File3=/old/3.txt\n");
    {
        // The inner block ends this QSettings, whose destructor writes pending changes out;
        // ReadIni below looks at the file itself.
        QSettings profile(Path(), QSettings::IniFormat);
        CSettings settings(&profile);
        settings.SetRecentFiles({"/new/a.txt", "/new/b.txt"});
        settings.SetPreviewPages(3);
        settings.SetZoom(125);
        settings.SetUnicodeLetters(true);
        settings.SetEncodingOf(kChosenFile, "ISO-8859-5");
        settings.SetEncodingOf("/home/reader/other.txt", "KOI8-R");
        // An empty encoding takes the file's entry away again.
        settings.SetEncodingOf("/home/reader/other.txt", "");
        settings.SetContext(2);
        settings.SetWordsContextsSize({700, 500});
        settings.SetWordsContextsSplit({280, 190});
    }
    // The whole list is replaced.
    QSettings profile(Path(), QSettings::IniFormat);
    const CValues written{.recentFiles = {"/new/a.txt", "/new/b.txt"},
                          .previewPages = 3,
                          .zoom = 125,
                          .unicodeLetters = true,
                          .encoding = "ISO-8859-5",
                          .context = 2,
                          .wordsContextsSize = {700, 500},
                          .wordsContextsSplit = {280, 190}};
    EXPECT_EQ(ValuesOf(CSettings(&profile)), written);
    EXPECT_EQ(CSettings(&profile).EncodingOf("/home/reader/other.txt"), "") << "forgotten";
    // This path is kChosenFile cut off before its "%", so a key shortened there would be found by
    // mistake.
    EXPECT_EQ(CSettings(&profile).EncodingOf("/home/reader/a b"), "") << "another file";

    const QByteArray ini = ReadIni();
    // The line breaks around each text make it match whole lines: "Zoom=1250" would not pass for
    // "Zoom=125". The first text spans the whole list section, so no further entry can hide in it.
    for (const char* line :
         {"[Recent%20File%20List]\nFile1=/new/a.txt\nFile2=/new/b.txt\n\n[Settings]\n",
          "\nContext=2\n", "\nPreviewPages=3\n", "\nUnicodeLetters=1\n",
          "\nWordsContextsContexts=190\n", "\nWordsContextsHeight=500\n",
          "\nWordsContextsTable=280\n", "\nWordsContextsWidth=700\n", "\nZoom=125\n"}) {
        EXPECT_TRUE(ini.contains(line)) << line << " in\n" << ini.toStdString();
    }
}

// A place is kept for the last MAX_PLACES files written: rewriting one keeps it longer.
TEST_F(SettingsTest, PlacesReadBackAndTheOneWrittenLongestAgoGoesPastTheLimit) {
    // The "x" is no number, and one bad part makes the whole entry unreadable.
    WriteIni(
        "[Places]\n"
        "%2Fbad=1 2 x 4\n");
    QSettings profile(Path(), QSettings::IniFormat);
    CSettings settings(&profile);
    EXPECT_EQ(settings.PlaceOf("/bad"), std::nullopt) << "not a place";
    EXPECT_EQ(settings.PlaceOf(kChosenFile), std::nullopt);
    // Size and time both exceed 32 bits (5,000,000,000 against 4,294,967,295), so a narrowed value
    // would not compare equal.
    const CTextPlace place{.page = 499, .size = 5'000'000'000, .modified = 1'700'000'000'123};
    settings.SetPlaceOf(kChosenFile, place);
    EXPECT_EQ(CSettings(&profile).PlaceOf(kChosenFile), place);

    const auto file = [](int i) { return "/texts/" + std::to_string(i) + ".txt"; };
    // With kChosenFile this writes MAX_PLACES + 1 different files, one too many. The order is
    // chosen, 0, chosen again, 1, 2 and so on, which leaves file 0 as the oldest when the last one
    // comes in.
    for (int i = 0; i < CSettings::MAX_PLACES; ++i) {
        settings.SetPlaceOf(file(i), {.page = i, .size = 1, .modified = 2});
        if (i == 0) {
            settings.SetPlaceOf(kChosenFile, place);
        }
    }
    profile.beginGroup("Places");
    EXPECT_EQ(profile.childKeys().size(), CSettings::MAX_PLACES);
    // The group has to be closed before settings is used again, as it works on this same object
    // and its keys would be looked up inside "Places".
    profile.endGroup();
    EXPECT_EQ(settings.PlaceOf(file(0)), std::nullopt) << "written longest ago";
    EXPECT_EQ(settings.PlaceOf(kChosenFile), place) << "written again after it";
    EXPECT_EQ(settings.PlaceOf(file(1)), (CTextPlace{.page = 1, .size = 1, .modified = 2}));

    QStringList texts;
    for (int i = 0; i < 12; ++i) {
        texts << QString::fromStdString(file(i));
    }
    // The list is cut from its end, keeping the first texts. The cut is tested only while 12 is
    // more than MAX_RECENT_TEXTS.
    settings.SetRecentTexts(texts);
    EXPECT_EQ(CSettings(&profile).RecentTexts(), texts.mid(0, CSettings::MAX_RECENT_TEXTS));
}

}  // namespace
