// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small documents made in the tests, each holding a text given as paragraphs: EPUB,
// Word and OpenDocument through libarchive's zip writer, HTML, XHTML, TEI and PDF as
// plain strings.
#include <archive.h>
#include <archive_entry.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using Members = std::vector<std::pair<std::string, std::string>>;

// A zip of members in their order; the mimetype stored, as EPUB and OpenDocument
// want it, the others deflated. Without sized, the sizes are left to the data
// descriptors after each member's data.
inline std::string Zip(const Members& members, bool sized = true) {
    std::size_t total = 0;
    for (const auto& member : members) {
        total += member.first.size() + member.second.size();
    }
    std::string buffer(64 * 1024 + total + total / 8, '\0');
    std::size_t used = 0;
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    archive_write_open_memory(zip, buffer.data(), buffer.size(), &used);
    for (const auto& [name, data] : members) {
        if (name == "mimetype") {
            archive_write_zip_set_compression_store(zip);
        } else {
            archive_write_zip_set_compression_deflate(zip);
        }
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        if (sized || name == "mimetype") {
            archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
        }
        archive_write_header(zip, entry);
        archive_write_data(zip, data.data(), data.size());
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
    buffer.resize(used);
    return buffer;
}

inline std::string Paragraphs(const std::vector<std::string>& paragraphs, const char* open,
                              const char* close) {
    std::string xml;
    for (const std::string& paragraph : paragraphs) {
        xml += open + paragraph + close;
    }
    return xml;
}

inline const char* const EPUB_CONTAINER =
    R"(<?xml version="1.0"?><container version="1.0" )"
    R"(xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>)"
    R"(<rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>)"
    R"(</rootfiles></container>)";

// An XHTML chapter of an EPUB with body as its body, a head and a style that hold
// words of their own.
inline std::string Chapter(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.1//EN" )"
           R"("http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd">)"
           R"(<html xmlns="http://www.w3.org/1999/xhtml"><head><title>headword</title>)"
           R"(<style>p { stylename: x }</style></head><body>)" +
           body + "</body></html>";
}

// An EPUB whose spine reads chapters (XHTML bodies) in their order; the archive holds
// them in the reverse order, and extra members after them.
inline std::string Epub(const std::string& title, const std::vector<std::string>& chapters,
                        const Members& extra = {}) {
    std::string manifest;
    std::string spine;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of a sum
        // that begins with a literal.
        const std::string number = std::to_string(i);
        manifest.append("<item id=\"c").append(number).append("\" href=\"text/ch%20");
        manifest.append(number).append(".xhtml\" media-type=\"application/xhtml+xml\"/>");
        spine.append("<itemref idref=\"c").append(number).append("\"/>");
    }
    Members members = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml", EPUB_CONTAINER},
        {"OEBPS/content.opf",
         R"(<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">)"
         R"(<metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>)" +
             title + "</dc:title></metadata><manifest>" + manifest + "</manifest><spine>" + spine +
             "</spine></package>"}};
    for (std::size_t i = chapters.size(); i-- > 0;) {
        members.emplace_back("OEBPS/text/ch " + std::to_string(i) + ".xhtml", Chapter(chapters[i]));
    }
    members.insert(members.end(), extra.begin(), extra.end());
    return Zip(members);
}

inline std::string Docx(const std::string& title, const std::vector<std::string>& paragraphs) {
    const std::string w =
        R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
    return Zip(
        {{"[Content_Types].xml",
          R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/)"
          R"(package/2006/content-types"/>)"},
         {"docProps/core.xml", R"(<?xml version="1.0"?><cp:coreProperties xmlns:cp="urn:cp" )"
                               R"(xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>)" +
                                   title + "</dc:title></cp:coreProperties>"},
         {"word/document.xml", "<?xml version=\"1.0\"?><w:document " + w + "><w:body>" +
                                   Paragraphs(paragraphs, "<w:p><w:r><w:t>", "</w:t></w:r></w:p>") +
                                   "</w:body></w:document>"}});
}

inline std::string Odt(const std::string& title, const std::vector<std::string>& paragraphs) {
    return Zip(
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"meta.xml", R"(<?xml version="1.0"?><office:document-meta xmlns:office="urn:o" )"
                      R"(xmlns:dc="http://purl.org/dc/elements/1.1/"><office:meta><dc:title>)" +
                          title + "</dc:title></office:meta></office:document-meta>"},
         {"content.xml",
          R"(<?xml version="1.0"?><office:document-content xmlns:office="urn:o" )"
          R"(xmlns:text="urn:t"><office:automatic-styles/><office:body><office:text>)" +
              Paragraphs(paragraphs, "<text:p>", "</text:p>") +
              "</office:text></office:body></office:document-content>"}});
}

// A PDF of pages, each the lines given (ASCII, drawn in Helvetica), with a correct
// cross-reference table; a page of no lines has no text at all.
inline std::string Pdf(const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
    std::string kids;
    for (const std::vector<std::string>& lines : pages) {
        std::string content;
        if (!lines.empty()) {
            content = "BT /F1 12 Tf 72 720 Td 14 TL";
            for (const std::string& line : lines) {
                std::string escaped;
                for (const char c : line) {
                    if (c == '(' || c == ')' || c == '\\') {
                        escaped += '\\';
                    }
                    escaped += c;
                }
                content += " (" + escaped + ") Tj T*";
            }
            content += " ET";
        } else {
            content = "0 0 m 100 100 l S";
        }
        const std::size_t page = objects.size() + 1;
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << "
            "/Font << /F1 3 0 R >> >> /Contents " +
            std::to_string(page + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "\nendstream");
        kids += std::to_string(page) + " 0 R ";
    }
    objects[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
