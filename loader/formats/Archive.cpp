// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "loader/formats/Document.h"
#include "model/ReadWatch.h"

namespace {

// Reads a zip held in memory through libarchive, either unpacking the members asked for or listing
// the names a leading part of it shows. Both ways open a reader with OpenZip and spell names with
// EntryName, so a listed name can be asked for as it stands. Read is strict and raises on damage,
// encryption, excess size or a stop request, while NamesIn keeps what it found before the first
// trouble.
struct CArchiveFree {
    void operator()(archive* opened) const { archive_read_free(opened); }
};
using CArchivePtr = std::unique_ptr<archive, CArchiveFree>;

// A reader of the zip in bytes. seekable reads the central directory at its end, as
// a whole archive is read; without it the members' headers are read as they come.
CArchivePtr OpenZip(std::string_view bytes, bool seekable) {
    CArchivePtr zip(archive_read_new());
    if (!zip) {
        throw std::bad_alloc();
    }
    if (seekable) {
        archive_read_support_format_zip(zip.get());
    } else {
        archive_read_support_format_zip_streamable(zip.get());
    }
    // libarchive reads from bytes in place, so they must outlive the returned reader.
    if (archive_read_open_memory(zip.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        return nullptr;
    }
    return zip;
}

// A member's name as the archive spells it, in UTF-8 where it says so.
const char* EntryName(archive_entry* entry) {
    // Null when the name cannot be given as UTF-8; the raw name tried next may be null too, so
    // callers check.
    const char* name = archive_entry_pathname_utf8(entry);
    return name != nullptr ? name : archive_entry_pathname(entry);
}

[[noreturn]] void Damaged(archive* zip) {
    const char* why = zip != nullptr ? archive_error_string(zip) : nullptr;
    throw CDocumentError(std::string("it is a damaged or truncated archive") +
                         (why != nullptr ? std::string(" (") + why + ")" : std::string()));
}

}  // namespace

CArchive::CArchive(std::string_view bytes, std::stop_token stop)
    : m_bytes(bytes), m_stop(std::move(stop)) {}

std::map<std::string, std::string> CArchive::Read(const std::set<std::string>& names) {
    const CArchivePtr zip = OpenZip(m_bytes, true);
    if (!zip) {
        Damaged(nullptr);
    }
    const std::uint64_t most = MOST_UNPACKED_PER_BYTE * m_bytes.size();
    const auto tooMuch = [] {
        throw CDocumentError(
            "it unpacks to more than " + std::to_string(MOST_UNPACKED_PER_BYTE) +
            " times its own size, as a zip bomb does, and was not unpacked further");
    };
    std::map<std::string, std::string> members;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK ||
           status == ARCHIVE_WARN) {
        const char* name = EntryName(entry);
        // Of members with the same name the first wins; a skipped member's data is passed over by
        // the next header read.
        if (name == nullptr || !names.contains(name) || members.contains(name)) {
            continue;
        }
        if (archive_entry_is_encrypted(entry) != 0) {
            throw CDocumentError(std::string("it is encrypted: its member ") + name +
                                 " cannot be read without the password");
        }
        // A size the header declares is believed only to refuse at once.
        if (archive_entry_size_is_set(entry) != 0 && archive_entry_size(entry) > 0 &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) >
                most - std::min(most, m_nUnpacked.load())) {
            tooMuch();
        }
        // Made before any data is read, so an empty member is still in the result, as an empty
        // string.
        std::string& member = members[name];
        char block[64 * 1024];
        la_ssize_t got = 0;
        while ((got = archive_read_data(zip.get(), block, sizeof block)) > 0) {
            if (m_stop.stop_requested()) {
                throw CReadCancelled();
            }
            // fetch_add gives the total before this block, hence got is added again: 65536 before
            // and 40000 now make 105536. The count isn't reset here, so later calls draw on the
            // same allowance.
            if (m_nUnpacked.fetch_add(static_cast<std::uint64_t>(got)) +
                    static_cast<std::uint64_t>(got) >
                most) {
                tooMuch();
            }
            member.append(block, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            Damaged(zip.get());
        }
    }
    // A name the archive lacks is no error; it is just absent from the result.
    if (status != ARCHIVE_EOF) {
        Damaged(zip.get());
    }
    return members;
}

std::vector<std::string> CArchive::NamesIn(std::string_view head) {
    std::vector<std::string> names;
    const CArchivePtr zip = OpenZip(head, false);
    archive_entry* entry = nullptr;
    while (zip && archive_read_next_header(zip.get(), &entry) == ARCHIVE_OK) {
        if (const char* name = EntryName(entry); name != nullptr) {
            names.emplace_back(name);
        }
        // Fails where head ends inside a member's data; that member's name is already kept.
        if (archive_read_data_skip(zip.get()) != ARCHIVE_OK) {
            break;
        }
    }
    return names;
}
