// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/DocumentFormat.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "loader/formats/Archive.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view SkipSpace(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    });
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

// The markup after text's declarations, comments and doctype: where its first element
// begins, or empty.
std::string_view FirstElement(std::string_view text) {
    while (!(text = SkipSpace(text)).empty() && text.starts_with("<")) {
        if (text.starts_with("<!--")) {
            const std::size_t end = text.find("-->");
            text = end == text.npos ? std::string_view() : text.substr(end + 3);
        } else if (text.starts_with("<?") || text.starts_with("<!")) {
            const std::size_t end = text.find('>');
            text = end == text.npos ? std::string_view() : text.substr(end + 1);
        } else {
            return text;
        }
    }
    return {};
}

EDocumentFormat ZipFormat(std::string_view head) {
    // An EPUB's and an OpenDocument's first member is their mimetype, stored as it is.
    const std::vector<std::string> names = CArchive::NamesIn(head);
    if (!names.empty() && names.front() == "mimetype" && head.size() >= 30) {
        // Its data follows the local header's 30 bytes, its name and its extra field.
        const auto field = [head](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(head[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(head[at + 1])) << 8;
        };
        const std::string_view type =
            head.substr(std::min(head.size(), 30 + field(26) + field(28)));
        if (type.starts_with("application/epub+zip")) {
            return EDocumentFormat::Epub;
        }
        if (type.starts_with("application/vnd.oasis.opendocument.text") &&
            !type.starts_with("application/vnd.oasis.opendocument.text-")) {
            return EDocumentFormat::Odt;
        }
    }
    const bool types = std::ranges::find(names, "[Content_Types].xml") != names.end();
    const bool word = std::ranges::any_of(
        names, [](const std::string& name) { return name.starts_with("word/"); });
    return types && word ? EDocumentFormat::Docx : EDocumentFormat::PlainText;
}

}  // namespace

EDocumentFormat DocumentFormatOf(std::string_view head) {
    if (head.starts_with("PK\x03\x04")) {
        return ZipFormat(head);
    }
    if (head.starts_with("%PDF-")) {
        return EDocumentFormat::Pdf;
    }
    std::string_view text = head;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    text = SkipSpace(text);
    if (StartsWithNoCase(text, "<!doctype html") || StartsWithNoCase(text, "<html")) {
        return EDocumentFormat::Html;
    }
    if (text.starts_with("<?xml")) {
        const std::string_view element = FirstElement(text);
        const bool html = element.starts_with("<html") && element.size() > 5 &&
                          (element[5] == '>' || element[5] == '/' ||
                           std::isspace(static_cast<unsigned char>(element[5])) != 0);
        return html ? EDocumentFormat::Xhtml : EDocumentFormat::Xml;
    }
    return EDocumentFormat::PlainText;
}
