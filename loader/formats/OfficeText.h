// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stop_token>
#include <string_view>

#include "loader/formats/Document.h"

// The paragraphs' text of a Word document (.docx) in bytes, from word/document.xml,
// each paragraph, tab and line break ending a word, and the title of its core
// properties. Raises CDocumentError for one without its text, and what CArchive does.
CExtractedDocument ReadDocx(std::string_view bytes, const std::stop_token& stop = {});

// The same for an OpenDocument text (.odt), from content.xml and meta.xml.
CExtractedDocument ReadOdt(std::string_view bytes, const std::stop_token& stop = {});
