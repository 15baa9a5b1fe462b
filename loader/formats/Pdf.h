// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>
#include <string_view>

#include "loader/formats/Document.h"

// The text of a PDF in bytes, page by page in poppler's reading order, each page
// ending a word, and the title of its information. Raises CDocumentError for a damaged
// PDF, one that a password protects, and one whose pages hold no text (scanned
// images, most likely); CReadCancelled between pages once stop is requested.
CExtractedDocument ReadPdf(std::string_view bytes, const std::stop_token& stop = {});
