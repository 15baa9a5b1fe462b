// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Epub.h"

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "loader/formats/Archive.h"
#include "loader/formats/Html.h"
#include "loader/formats/XmlText.h"
#include "model/ReadWatch.h"

namespace {

constexpr char kContainer[] = "META-INF/container.xml";
constexpr char kEncryption[] = "META-INF/encryption.xml";
// The most threads that read the spine's documents.
constexpr std::size_t kMostThreads = 4;

// The elements within node named name, in document order, not within one another.
template <class Each>
void ForEachElement(const xmlNode* node, std::string_view name, Each&& each) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        if (NameOf(child) == name) {
            each(child);
        } else {
            ForEachElement(child, name, each);
        }
    }
}

// The package document's path, from the container.
std::string PackagePath(const std::map<std::string, std::string>& members) {
    const auto container = members.find(kContainer);
    if (container == members.end()) {
        throw CDocumentError("it is an EPUB without its container (META-INF/container.xml)");
    }
    const CXmlDoc doc = ParseXml(container->second, "its container");
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    std::string path;
    ForEachElement(root, "rootfile", [&path](const xmlNode* rootfile) {
        if (path.empty()) {
            path = ResolveHref("", AttributeOf(rootfile, "full-path"));
        }
    });
    if (path.empty()) {
        throw CDocumentError("its container names no package document");
    }
    return path;
}

// The members that the encryption file names, encrypted or obfuscated.
std::set<std::string> EncryptedMembers(const std::map<std::string, std::string>& members) {
    std::set<std::string> encrypted;
    if (const auto found = members.find(kEncryption); found != members.end()) {
        const CXmlDoc doc = ParseXml(found->second, "its encryption file");
        ForEachElement(xmlDocGetRootElement(doc.get()), "CipherReference",
                       [&encrypted](const xmlNode* reference) {
                           encrypted.insert(ResolveHref("", AttributeOf(reference, "URI")));
                       });
    }
    return encrypted;
}

struct CPackage {
    std::string title;
    std::vector<std::string> spine;  // the members, in reading order
};

CPackage ReadPackage(const std::string& path, const std::string& bytes) {
    const CXmlDoc doc = ParseXml(bytes, "its package document (" + path + ")");
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    CPackage package;
    if (const xmlNode* metadata = FindElement(root, "metadata")) {
        if (const xmlNode* title = FindElement(metadata, "title")) {
            package.title = TextOf(title);
        }
    }
    std::map<std::string, std::string> items;  // by id
    if (const xmlNode* manifest = FindElement(root, "manifest")) {
        ForEachElement(manifest, "item", [&](const xmlNode* item) {
            items.emplace(AttributeOf(item, "id"), ResolveHref(path, AttributeOf(item, "href")));
        });
    }
    if (const xmlNode* spine = FindElement(root, "spine")) {
        ForEachElement(spine, "itemref", [&](const xmlNode* itemref) {
            const auto item = items.find(AttributeOf(itemref, "idref"));
            if (item == items.end()) {
                throw CDocumentError("its spine names an item that its manifest lacks");
            }
            package.spine.push_back(item->second);
        });
    }
    return package;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string ResolveHref(std::string_view from, std::string_view href) {
    href = href.substr(0, href.find('#'));
    std::string decoded;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%' && i + 2 < href.size() && HexDigit(href[i + 1]) >= 0 &&
            HexDigit(href[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(href[i + 1]) * 16 + HexDigit(href[i + 2]));
            i += 2;
        } else {
            decoded += href[i];
        }
    }
    std::vector<std::string> parts;
    const std::size_t slash = from.rfind('/');
    std::string path =
        (slash == from.npos ? std::string() : std::string(from.substr(0, slash + 1)));
    path = decoded.starts_with('/') ? decoded.substr(1) : path + decoded;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& part : parts) {
        resolved += (resolved.empty() ? "" : "/") + part;
    }
    return resolved;
}

CExtractedDocument ReadEpub(std::string_view bytes, const std::stop_token& stop) {
    CArchive archive(bytes, stop);
    const std::map<std::string, std::string> meta = archive.Read({kContainer, kEncryption});
    const std::string packagePath = PackagePath(meta);
    const std::map<std::string, std::string> package = archive.Read({packagePath});
    if (!package.contains(packagePath)) {
        throw CDocumentError("it is an EPUB without the package document its container names (" +
                             packagePath + ")");
    }
    const CPackage read = ReadPackage(packagePath, package.at(packagePath));
    const std::set<std::string> encrypted = EncryptedMembers(meta);
    for (const std::string& member : read.spine) {
        if (encrypted.contains(member)) {
            throw CDocumentError(
                "it is encrypted (DRM): its chapters cannot be read without the seller's key");
        }
    }
    // The documents are unpacked and parsed on a few threads at once, each taking every
    // so many of the spine's, as inflating and parsing take as long as cutting words.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    std::vector<std::string> texts(read.spine.size());
    const auto readEvery = [&](std::size_t first) {
        std::set<std::string> names;
        for (std::size_t i = first; i < read.spine.size(); i += threads) {
            names.insert(read.spine[i]);
        }
        const std::map<std::string, std::string> documents = archive.Read(names);
        for (std::size_t i = first; i < read.spine.size(); i += threads) {
            if (stop.stop_requested()) {
                throw CReadCancelled();
            }
            const auto found = documents.find(read.spine[i]);
            if (found == documents.end()) {
                throw CDocumentError("it is an EPUB without " + read.spine[i] +
                                     ", which its spine names");
            }
            if (const CXmlDoc page = ParseXhtml(found->second)) {
                texts[i] = HtmlText(*page);
            }
        }
    };
    std::vector<std::future<void>> others;
    for (std::size_t first = 1; first < threads; ++first) {
        others.push_back(std::async(std::launch::async, readEvery, first));
    }
    readEvery(0);
    for (std::future<void>& other : others) {
        other.get();
    }
    CExtractedDocument document{{}, read.title};
    for (const std::string& text : texts) {
        document.text += text;
        document.text += '\n';
    }
    return document;
}
