// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "loader/formats/Document.h"

// The text of an XML document in bytes: of a TEI document's text element, its
// teiHeader left out, every division, paragraph, verse line, list item, cell and break
// ending a word; of any other XML the whole document's, every element ending a word.
// The title is the TEI header's. Raises CDocumentError for XML that is not well-formed.
CExtractedDocument ReadXml(std::string_view bytes);
