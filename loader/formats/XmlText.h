// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct CXmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using CXmlDoc = std::unique_ptr<xmlDoc, CXmlDocFree>;

// Parses bytes as XML without network access, without loading a DTD or an external
// entity and without substituting entities, with libxml2's limits on entity expansion
// and depth kept. Raises CDocumentError, saying that part ("it", "its package
// document") is not well-formed and where, when it is not.
CXmlDoc ParseXml(std::string_view bytes, std::string_view part = "it");

// Parses bytes as HTML, tag soup as browsers read it, without network access: in the
// charset it declares, else in UTF-8 where it is that, else in Windows-1252. Null for
// bytes that hold no markup at all.
CXmlDoc ParseHtml(std::string_view bytes);

// Which of a tree's elements end a word and which are left out, by local name.
struct CTextRule {
    std::span<const std::string_view> blocks;   // each ends a word where it begins and ends
    std::span<const std::string_view> skipped;  // left out, with all they hold
    std::string_view textIn;        // when not empty, only the text inside such elements counts
    bool everyElementEnds = false;  // every element ends a word, whatever blocks say
};

// Appends to text what node holds under rule, with a line break where a block begins
// and ends. Character references and the predefined entities arrive decoded, HTML's
// named entities are decoded, an internal entity of plain text is read as its text, and
// any other entity (an external one is never loaded) ends a word.
void AppendText(const xmlNode* node, const CTextRule& rule, std::string& text);

// The first element within node, node itself first, whose local name is name, in
// document order; null for none.
const xmlNode* FindElement(const xmlNode* node, std::string_view name);

// A node's local name; empty for one without.
std::string_view NameOf(const xmlNode* node);

// The value of element's attribute of local name name, whatever its namespace; empty
// when it has none.
std::string AttributeOf(const xmlNode* element, const char* name);

// The text of element and all within it, entities decoded as AppendText does, with
// white space at either end dropped: a title, a path.
std::string TextOf(const xmlNode* element);
