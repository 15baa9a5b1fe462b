// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "loader/formats/Document.h"

// The text of an EPUB (2 or 3) in bytes: the documents of its spine in spine order,
// each read as HtmlText reads a page and ending a word, and the title its package
// names. Raises CDocumentError for an EPUB whose spine documents are encrypted
// (META-INF/encryption.xml names them), one without its container, package or a spine
// document, and what CArchive raises; CReadCancelled between documents once stop is
// requested.
CExtractedDocument ReadEpub(std::string_view bytes, const std::stop_token& stop = {});

// The member that href, a link in the member at from, names: relative to from's
// folder, "." and ".." resolved, percent-escapes decoded, any fragment dropped.
std::string ResolveHref(std::string_view from, std::string_view href);
