// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// All that is unpacked from one archive comes to at most this many times the archive's
// own size: a text's members pack to a third of theirs or so, and a zip bomb to a
// thousandth.
inline constexpr std::uint64_t MOST_UNPACKED_PER_BYTE = 100;

// A zip archive in memory (an EPUB, a Word or OpenDocument file), whose members are
// read by their names into memory, never to disk, and only those asked for. Read may
// be called from several threads at once: each call reads with a reader of its own,
// and what they unpack counts together.
class CArchive {
public:
    // Reads bytes, which must outlive it; a stop requested through stop raises
    // CReadCancelled while a member is unpacked.
    explicit CArchive(std::string_view bytes, std::stop_token stop = {});

    // The members of names that the archive holds, by name (a name it lacks is left
    // out), read in one pass. Raises CDocumentError for a damaged or truncated archive,
    // an encrypted member, or more unpacked, with what was before, than
    // MOST_UNPACKED_PER_BYTE allows.
    std::map<std::string, std::string> Read(const std::set<std::string>& names);

    // The names of the members whose headers lie in head, an archive's first bytes, in
    // their order, as far as head reads.
    static std::vector<std::string> NamesIn(std::string_view head);

private:
    std::string_view m_bytes;
    std::stop_token m_stop;
    std::atomic<std::uint64_t> m_nUnpacked = 0;
};
