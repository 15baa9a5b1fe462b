// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "loader/formats/Document.h"
#include "loader/formats/XmlText.h"

// The text of an HTML or XHTML page: its body's (the whole page's where it has none),
// every block element (paragraphs, headings, list items, table cells, line breaks and
// the like) ending a word, the head, styles and scripts left out.
std::string HtmlText(const xmlDoc& page);

// Parses bytes as XHTML, or, where they are not well-formed, as the tag soup of HTML.
CXmlDoc ParseXhtml(std::string_view bytes);

// A page of HTML (with format Html) or XHTML (Xhtml), and its title.
CExtractedDocument ReadHtml(std::string_view bytes, EDocumentFormat format);
