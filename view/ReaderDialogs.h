// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

// The dialogs in which the reader names what to show. Each gives nothing when the
// reader cancels.

// A text file, in a dialog titled title that opens in the folder of the file near:
// text files first (".txt" and names without a dot, such as README), any file on
// request.
std::optional<std::string> AskForTextFile(QWidget* parent, const QString& title,
                                          const std::string& near);
// A page's number, from 1 to count, page (from 1) offered; a number past count is count.
std::optional<int> AskForPage(QWidget* parent, int page, int count);
// A word to find.
std::optional<QString> AskForWord(QWidget* parent);
