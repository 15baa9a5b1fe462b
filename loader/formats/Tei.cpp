// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Tei.h"

#include <array>

#include "loader/formats/XmlText.h"

namespace {

constexpr auto kTeiBlocks = std::to_array<std::string_view>(
    {"ab",        "body",     "back",   "front",  "cell",    "div",    "head",
     "item",      "l",        "label",  "lb",     "lg",      "list",   "note",
     "p",         "pb",       "row",    "sp",     "speaker", "stage",  "table",
     "titlePage", "docTitle", "byline", "closer", "opener",  "salute", "signed"});
constexpr auto kTeiSkipped = std::to_array<std::string_view>({"teiHeader"});

}  // namespace

CExtractedDocument ReadXml(std::string_view bytes) {
    const CXmlDoc doc = ParseXml(bytes);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    CExtractedDocument document;
    if (root == nullptr) {
        return document;
    }
    if (NameOf(root) == "TEI" || NameOf(root) == "teiCorpus") {
        if (const xmlNode* header = FindElement(root, "teiHeader")) {
            if (const xmlNode* title = FindElement(header, "title")) {
                document.title = TextOf(title);
            }
        }
        if (const xmlNode* text = FindElement(root, "text")) {
            AppendText(text, {kTeiBlocks, kTeiSkipped, {}, false}, document.text);
        }
        return document;
    }
    AppendText(root, {{}, {}, {}, true}, document.text);
    return document;
}
