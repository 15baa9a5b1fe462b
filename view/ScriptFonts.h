// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontDatabase>
#include <QList>
#include <QString>
#include <string_view>

// The writing system whose fonts draw the letter c, or Any for one that needs none of
// its own (digits, punctuation, marks) or that is not told apart.
QFontDatabase::WritingSystem WritingSystemOf(char32_t c);

// The first writing system that a letter of the UTF-8 text needs and that none of
// installed covers; Any when every one is covered.
QFontDatabase::WritingSystem UncoveredWritingSystem(
    std::string_view utf8, const QList<QFontDatabase::WritingSystem>& installed);

class CDC;

// Readies the font machinery, the font database and the words' face on dc while a text
// loads: measuring its first page would otherwise wait for it.
void WarmWordFonts(CDC& dc);
