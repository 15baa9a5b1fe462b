// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/ReadWords.h"

#include "platform/FileException.h"
#include "platform/StdioFile.h"

bool FileHasUnicodeWords(const std::string& path) {
    CStdioFile file;
    if (!file.Open(path)) {
        return false;
    }
    bool found = false;
    try {
        // The first word is enough.
        ReadWords(file, EWordRule::Unicode, [&found](std::string_view) {
            found = true;
            return false;
        });
    } catch (const CFileException&) {
        return false;
    }
    return found;
}
