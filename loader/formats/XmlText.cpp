// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/XmlText.h"

#include <libxml/HTMLparser.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <new>

#include "loader/formats/Document.h"

namespace {

// libxml2 sets up its tables once, before any thread parses.
void InitParser() {
    // The initialiser of a local static runs exactly once, and threads that arrive meanwhile wait
    // for it. Both parse functions call this before they make a context.
    static const bool ready = [] {
        xmlInitParser();
        return true;
    }();
    (void)ready;
}

// Frees the context on every way out, throws included. The document it returned is not freed with
// it and outlives it.
struct CParserFree {
    void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};
using CParser = std::unique_ptr<xmlParserCtxt, CParserFree>;

// libxml2 takes lengths as int; a larger size would wrap in the cast. INT_MAX itself still passes.
int SizeOf(std::string_view bytes) {
    if (bytes.size() > INT_MAX) {
        throw CDocumentError("it holds a part too large to parse");
    }
    return static_cast<int>(bytes.size());
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The node after node in document order within root, into its children when descend;
// leaving(element) hears each element left on the way. Null after root's last.
template <class Leaving>
const xmlNode* Next(const xmlNode* node, const xmlNode* root, bool descend, Leaving&& leaving) {
    // Only elements are entered: the child pointer of an entity reference leads to the entity's
    // declaration, from where the parent pointers no longer climb back to root.
    if (descend && node->children != nullptr && node->type == XML_ELEMENT_NODE) {
        return node->children;
    }
    // An element without children, or one not descended into, is left here at once. In
    // <a><b>x</b></a> with root a, the step after x leaves b, then a, and returns null.
    while (node != root) {
        if (node->type == XML_ELEMENT_NODE) {
            leaving(node);
        }
        if (node->next != nullptr) {
            return node->next;
        }
        node = node->parent;
    }
    if (node->type == XML_ELEMENT_NODE) {
        leaving(node);
    }
    return nullptr;
}

std::string_view Chars(const xmlChar* text) {
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text))
                           : std::string_view();
}

// What an entity reference that the parser left in the tree stands for, or empty.
std::string EntityText(const xmlNode* reference) {
    if (const htmlEntityDesc* html = htmlEntityLookup(reference->name); html != nullptr) {
        // A code point takes at most four bytes of UTF-8, and no terminator is written, so the
        // returned length sets the end: 233 becomes two bytes.
        xmlChar utf8[8] = {};
        const int length = xmlCopyCharMultiByte(utf8, static_cast<int>(html->value));
        return std::string(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
    }
    const xmlEntity* entity =
        reference->doc != nullptr ? xmlGetDocEntity(reference->doc, reference->name) : nullptr;
    const std::string_view content =
        entity != nullptr && entity->etype == XML_INTERNAL_GENERAL_ENTITY ? Chars(entity->content)
                                                                          : std::string_view();
    // One that holds markup or other entities is not expanded.
    return content.find_first_of("<&") == content.npos ? std::string(content) : std::string();
}

}  // namespace

CXmlDoc ParseXml(std::string_view bytes, std::string_view part) {
    InitParser();
    const CParser parser(xmlNewParserCtxt());
    if (!parser) {
        throw std::bad_alloc();
    }
    CXmlDoc doc(xmlCtxtReadMemory(parser.get(), bytes.data(), SizeOf(bytes), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        std::string why = std::string(part) + " is not well-formed XML";
        // The error belongs to the parser, so its message is copied while the parser still lives.
        // Suppressed printing does not keep it from being recorded.
        if (const xmlError* error = xmlCtxtGetLastError(parser.get());
            error != nullptr && error->message != nullptr) {
            std::string message(error->message);
            while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
                message.pop_back();
            }
            why += " (line " + std::to_string(error->line) + ": " + message + ")";
        }
        throw CDocumentError(why);
    }
    return doc;
}

CXmlDoc ParseHtml(std::string_view bytes) {
    InitParser();
    const CParser parser(htmlNewParserCtxt());
    if (!parser) {
        throw std::bad_alloc();
    }
    const int size = SizeOf(bytes);
    // A charset the page declares (or a byte-order mark) is libxml2's to read.
    std::string head(bytes.substr(0, 1024));
    // Lower-cased so that CHARSET is found as well as charset; tolower needs the unsigned value,
    // as a negative char is undefined for it.
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool declared = head.find("charset") != head.npos || bytes.starts_with("\xEF\xBB\xBF") ||
                          bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    // An encoding passed here would override the page's own declaration, so null is passed when
    // there is one.
    const char* encoding = declared ? nullptr : IsUtf8(bytes) ? "UTF-8" : "windows-1252";
    return CXmlDoc(
        htmlCtxtReadMemory(parser.get(), bytes.data(), size, nullptr, encoding,
                           HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING));
}

// Walks the tree in a loop, so deep nesting takes no call stack. Breaks are not merged: with p a
// block, <p>a</p><p>b</p> appends "\na\n\nb\n".
void AppendText(const xmlNode* node, const CTextRule& rule, std::string& text) {
    // A count, not a flag: when such elements nest, leaving the inner one must not end the outer
    // one.
    int inside = 0;  // how many textIn elements hold the node
    const auto ends = [&rule](const xmlNode* element) {
        return rule.everyElementEnds || Contains(rule.blocks, NameOf(element));
    };
    const auto leaving = [&](const xmlNode* element) {
        if (!rule.textIn.empty() && NameOf(element) == rule.textIn) {
            --inside;
        }
        if (ends(element)) {
            text += '\n';
        }
    };
    for (const xmlNode* at = node; at != nullptr;) {
        bool descend = false;
        switch (at->type) {
            case XML_ELEMENT_NODE:
                // Next would call leaving for this element, adding a break and lowering inside for
                // one that was never entered, so the step past it is made here.
                if (Contains(rule.skipped, NameOf(at))) {
                    // Left whole: nothing of it is entered or left.
                    while (at != node && at->next == nullptr) {
                        // A skipped last child also ends its parents: each was entered, so each is
                        // left in turn, up to one with a following sibling or to node.
                        at = at->parent;
                        leaving(at);
                    }
                    // Reaching node, by climbing or because node itself is skipped, ends the walk;
                    // its siblings are outside the subtree.
                    at = at == node ? nullptr : at->next;
                    continue;
                }
                if (!rule.textIn.empty() && NameOf(at) == rule.textIn) {
                    ++inside;
                }
                if (ends(at)) {
                    text += '\n';
                }
                descend = true;
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (rule.textIn.empty() || inside > 0) {
                    text += Chars(at->content);
                }
                break;
            case XML_ENTITY_REF_NODE:
                if (rule.textIn.empty() || inside > 0) {
                    const std::string entity = EntityText(at);
                    // An entity that gives no text becomes a break, so that the words around it do
                    // not run together.
                    text += entity.empty() ? std::string("\n") : entity;
                }
                break;
            // Comments and processing instructions add nothing, not even a break: a<!-- x -->b
            // reads as "ab".
            default:
                break;
        }
        at = Next(at, node, descend, leaving);
    }
}

const xmlNode* FindElement(const xmlNode* node, std::string_view name) {
    for (const xmlNode* at = node; at != nullptr;
         at = Next(at, node, true, [](const xmlNode*) {})) {
        // The type is tested too, since libxml2 names its text nodes "text", which would match a
        // search for an element of that name.
        if (at->type == XML_ELEMENT_NODE && NameOf(at) == name) {
            return at;
        }
    }
    return nullptr;
}

// The view points into the tree and is valid only as long as the document.
std::string_view NameOf(const xmlNode* node) {
    return Chars(node->name);
}

std::string AttributeOf(const xmlNode* element, const char* name) {
    for (const xmlAttr* attribute = element->properties; attribute != nullptr;
         attribute = attribute->next) {
        // Where two namespaces give attributes the same local name, the first in the list wins.
        if (Chars(attribute->name) == name) {
            // Returns a new string that the caller must release with xmlFree, hence the copy
            // before it.
            xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attribute));
            std::string text(Chars(value));
            xmlFree(value);
            return text;
        }
    }
    return {};
}

std::string TextOf(const xmlNode* element) {
    std::string text;
    // The empty rule has no blocks, so inline markup does not split words: A<b>B</b> gives "AB".
    AppendText(element, {}, text);
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::ranges::find_if_not(text, space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // In text that is all white space, first is the end and last the beginning, so the test fails
    // and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}
