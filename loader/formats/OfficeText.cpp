// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/OfficeText.h"

#include <array>
#include <map>
#include <string>

#include "loader/formats/Archive.h"
#include "loader/formats/XmlText.h"

namespace {

// Word keeps a paragraph's text in its runs' w:t elements; everything else in a
// paragraph (field codes, deleted text, properties) is no text of it.
constexpr auto kWordBreaks = std::to_array<std::string_view>({"p", "tab", "br", "cr"});
// OpenDocument writes a run of spaces as text:s and tabs and breaks as elements.
constexpr auto kOdtBreaks = std::to_array<std::string_view>(
    {"p", "h", "list-item", "table-cell", "tab", "s", "line-break", "note-citation"});

// The text of member, read as the whole part's text under rule from its element
// named within (or the root), and the title from the dc:title of meta.
CExtractedDocument ReadOffice(std::string_view bytes, const std::stop_token& stop,
                              const std::string& member, std::string_view within,
                              const CTextRule& rule, const std::string& meta) {
    const std::map<std::string, std::string> parts = CArchive(bytes, stop).Read({member, meta});
    const auto text = parts.find(member);
    if (text == parts.end()) {
        throw CDocumentError("it lacks its text (" + member + ")");
    }
    CExtractedDocument document;
    const CXmlDoc doc = ParseXml(text->second, member);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (const xmlNode* from = root != nullptr ? FindElement(root, within) : nullptr) {
        AppendText(from, rule, document.text);
    }
    if (const auto properties = parts.find(meta); properties != parts.end()) {
        const CXmlDoc metaDoc = ParseXml(properties->second, meta);
        const xmlNode* metaRoot = xmlDocGetRootElement(metaDoc.get());
        if (const xmlNode* title = metaRoot != nullptr ? FindElement(metaRoot, "title") : nullptr) {
            document.title = TextOf(title);
        }
    }
    return document;
}

}  // namespace

CExtractedDocument ReadDocx(std::string_view bytes, const std::stop_token& stop) {
    return ReadOffice(bytes, stop, "word/document.xml", "body", {kWordBreaks, {}, "t", false},
                      "docProps/core.xml");
}

CExtractedDocument ReadOdt(std::string_view bytes, const std::stop_token& stop) {
    return ReadOffice(bytes, stop, "content.xml", "body", {kOdtBreaks, {}, {}, false}, "meta.xml");
}
