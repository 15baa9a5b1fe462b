// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Html.h"

#include <array>

namespace {

// Where a browser breaks the line or the block.
constexpr auto kBlocks = std::to_array<std::string_view>(
    {"address", "article", "aside", "blockquote", "br",       "caption",    "dd",     "details",
     "dialog",  "div",     "dl",    "dt",         "fieldset", "figcaption", "figure", "footer",
     "form",    "h1",      "h2",    "h3",         "h4",       "h5",         "h6",     "header",
     "hr",      "li",      "main",  "nav",        "ol",       "p",          "pre",    "section",
     "summary", "table",   "td",    "th",         "tr",       "ul",         "body"});
constexpr auto kSkipped =
    std::to_array<std::string_view>({"head", "style", "script", "noscript", "template"});

}  // namespace

std::string HtmlText(const xmlDoc& page) {
    const xmlNode* root = xmlDocGetRootElement(&page);
    if (root == nullptr) {
        return {};
    }
    const xmlNode* body = FindElement(root, "body");
    std::string text;
    AppendText(body != nullptr ? body : root, {kBlocks, kSkipped, {}, false}, text);
    return text;
}

CXmlDoc ParseXhtml(std::string_view bytes) {
    try {
        return ParseXml(bytes);
    } catch (const CDocumentError&) {
        return ParseHtml(bytes);
    }
}

CExtractedDocument ReadHtml(std::string_view bytes, EDocumentFormat format) {
    const CXmlDoc page = format == EDocumentFormat::Xhtml ? ParseXhtml(bytes) : ParseHtml(bytes);
    if (!page) {
        return {};
    }
    const xmlNode* root = xmlDocGetRootElement(page.get());
    const xmlNode* head = root != nullptr ? FindElement(root, "head") : nullptr;
    const xmlNode* title = head != nullptr ? FindElement(head, "title") : nullptr;
    return {HtmlText(*page), title != nullptr ? TextOf(title) : std::string()};
}
