// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The kinds of file read for the text they hold rather than as a plain text.
enum class EDocumentFormat { PlainText, Epub, Docx, Odt, Pdf, Html, Xhtml, Xml };

// What a file is, told by head, its first bytes (a few KiB tell every format): a zip
// whose first member is the mimetype "application/epub+zip" or
// "application/vnd.oasis.opendocument.text", or whose members begin with
// "[Content_Types].xml" and Word's "word/" parts; "%PDF-"; an XML declaration, whose
// first element names XHTML ("html") or anything else; an HTML doctype or <html> tag.
// A UTF-8 byte-order mark and white space before the markup are passed over. Anything
// else, another zip too, is a plain text.
EDocumentFormat DocumentFormatOf(std::string_view head);
