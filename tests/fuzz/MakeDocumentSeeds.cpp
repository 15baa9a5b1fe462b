// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the document fuzz targets' seeds into the folder named: one small file of
// each format the tests make, with the parts each reader looks at, and a few hostile
// ones.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "support/Books.h"

// Builds all the seeds in memory, then creates the folder and writes each one under its name,
// replacing a file of that name. A wrong number of arguments ends the run with 2 before anything
// is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_document_seeds FOLDER\n";
        return 2;
    }
    // Shared by the EPUB and both web pages: a word split by an inline tag, named, decimal and
    // hexadecimal references, and a script.
    const std::string body =
        "<h1>One</h1><p>The <b>fer</b>ry &amp; caf&eacute;&#x2019;s &#233;</p><ul><li>a</li>"
        "</ul><table><tr><td>b</td></tr></table>c<br/>d<script>e</script>";
    // b unfolds to lollollol, and c points to a file outside the document.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"lol\"><!ENTITY b \"&a;&a;&a;\">"
        "<!ENTITY c SYSTEM \"file:///etc/passwd\">]><TEI><text><p>&b;&c;</p></text></TEI>";
    // The PDF's text holds parentheses, which also delimit strings in that format, and its second
    // page has no lines.
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"book.epub", Epub("Title", {body, "<p>two</p>"})},
        {"locked.epub",
         Epub("Title", {"<p>x</p>"},
              {{"META-INF/encryption.xml",
                "<encryption><EncryptedData><CipherData><CipherReference "
                "URI=\"OEBPS/text/ch%200.xhtml\"/></CipherData></EncryptedData></encryption>"}})},
        {"book.docx", Docx("Title", {"one two", "three"})},
        {"book.odt", Odt("Title", {"one two", "three"})},
        {"book.pdf", Pdf({{"one two", "three (four)"}, {}})},
        {"page.html", "<!DOCTYPE html><html><head><title>T</title><style>x</style></head><body>" +
                          body + "<p>soup</body></html>"},
        {"page.xhtml", Chapter(body)},
        {"text.tei",
         "<?xml version=\"1.0\"?><TEI><teiHeader><title>T</title></teiHeader><text>"
         "<body><div><head>H</head><lg><l>one <hi>li</hi>ne</l></lg></div></body>"
         "</text></TEI>"},
        {"entities.xml", laughs},
    };
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so each file is closed before the next one is opened.
    for (const auto& [name, bytes] : seeds) {
        std::ofstream(folder / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
