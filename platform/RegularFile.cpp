// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Opens without blocking first, then checks the open descriptor instead of the path, so the file
// checked is the very one returned, and makes it blocking again before handing it out.
int OpenRegularFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        // Writing to a FIFO that nobody reads, or to a device that is not there.
        if (errno == ENXIO) {
            errno = 0;
        }
        return -1;
    }
    struct stat status {};
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || fileFlags < 0) {
        // close may overwrite errno, so the reason is kept across it.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK) != 0) {
        // 0 is left for a file of another kind, which RegularFileError puts into words.
        const int error = S_ISREG(status.st_mode) ? errno : 0;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::string RegularFileError(int error) {
    return error != 0 ? std::strerror(error) : "not a regular file";
}
