// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A failure to read a file that was opened. Carries the system's error number and
// the file's name; what() says both in plain words.
class CFileException : public std::runtime_error {
public:
    enum Cause { genericException = 1 };

    CFileException(Cause cause, int osError, std::string fileName);

    Cause m_cause;
    int m_lOsError;
    std::string m_strFileName;
};
