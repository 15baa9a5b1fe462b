// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Opens path with the open(2) flags given (O_RDONLY, or O_WRONLY with O_CREAT) as a
// regular file, without ever waiting: a FIFO or a device is refused at
// once rather than waited on for a reader or a writer. The descriptor returned blocks
// as a regular file's does. On failure -1, with errno the system's reason, or 0 when
// the file is there but is not a regular file.
int OpenRegularFile(const std::string& path, int flags);

// Why OpenRegularFile failed, in plain words, from the errno it left.
std::string RegularFileError(int error);
