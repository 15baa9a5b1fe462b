// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileException.h"

#include <cstring>
#include <utility>

// The base class is initialised first, so the message reads fileName before the last initialiser
// moves it away.
CFileException::CFileException(Cause cause, int osError, std::string fileName)
    : std::runtime_error("Cannot read \"" + fileName + "\": " + std::strerror(osError)),
      m_cause(cause),
      m_lOsError(osError),
      m_strFileName(std::move(fileName)) {}
