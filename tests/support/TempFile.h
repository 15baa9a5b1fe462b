// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

// A file under the system's temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(std::string_view bytes) : m_path(MakePath()) { Write(bytes); }
    ~TempFile() { std::filesystem::remove(m_path); }
    // A copy would share the path, and whichever object ended first would remove the file under
    // the other.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(std::string_view bytes) const {
        // Opening truncates what an earlier call wrote, and the temporary stream closes the file
        // at the end of this statement, so the bytes are there for a reader opened next.
        std::ofstream(m_path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Path() const { return m_path.string(); }

private:
    static std::filesystem::path MakePath() {
        static int serial = 0;
        return std::filesystem::temp_directory_path() /
               ("pelmar-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    }

    std::filesystem::path m_path;
};
