// SPDX-License-Identifier: GPL-3.0-or-later
// Documents read for their text: each format, told by its content, gives the words of
// the same text written plainly, under either rule; hostile files are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "loader/formats/Document.h"
#include "loader/formats/DocumentFormat.h"
#include "loader/formats/Epub.h"
#include "support/Books.h"

namespace {

// Holds what ExtractDocument gives for a file against the same text written out by hand. Books
// pairs the bytes of each format with that text and a title, and both texts go through WordsOf, so
// line breaks and spacing may differ as long as the words agree. The other tests cover how a
// format is told, how links resolve inside an archive, and which files must end in a
// CDocumentError, whose message Refusal hands back for comparison.
const std::vector<std::string> kParagraphs = {
    "The Pelmar ferry crossed at dawn, and the ferrywoman's lamp swung.",
    "Caf\u00e9 owners in \u00c6r\u00f8sk\u00f8bing said: it's na\u00efve to wait, e-mail first.",
    "Last line of the book"};

// The last paragraph gets its line feed too, so another text can be appended without two words
// running together.
std::string Plain(const std::vector<std::string>& paragraphs) {
    std::string text;
    for (const std::string& paragraph : paragraphs) {
        text += paragraph + "\n";
    }
    return text;
}

// A chapter's body with entities, inline and block elements and a script, and the
// same text written plainly.
const std::string kRichBody =
    "<h1>Chapter one</h1><p>The <b>fer</b>ry cross&#101;d at dawn&nbsp;and</p>"
    "<ul><li>caf&eacute;</li><li>na&#xEF;ve</li></ul><table><tr><td>left</td><td>right</td>"
    "</tr></table>line<br/>break<script>scriptword()</script>";
// fer and ry join because b is an inline element, while li, td and br part words. The no-break
// space parts them as well, and scriptword must not appear.
const std::string kRichPlain =
    "Chapter one\nThe ferry crossed at dawn and\ncaf\u00e9\nna\u00efve\nleft\nright\nline\nbreak\n";

// plain has to match in its words only, title exactly; an empty title means that none is expected.
struct Book {
    const char* name;
    EDocumentFormat format;
    std::string bytes;
    std::string plain;
    std::string title;
};

// Inline elements must not cut words: the span gives tailend, and the hi in the TEI verse gives
// line. In the other XML, name and age are unknown elements and still part John from three. Titles
// in the headers are expected as title and not among the words.
std::vector<Book> Books() {
    const std::string xmlBody = Paragraphs(kParagraphs, "<p>", "</p>");
    return {
        {"EPUB", EDocumentFormat::Epub,
         Epub("A Crossing", {kRichBody, xmlBody, "<div>tail<span>end</span></div>"}),
         kRichPlain + Plain(kParagraphs) + "tailend\n", "A Crossing"},
        {"Word", EDocumentFormat::Docx, Docx("Word Title", kParagraphs), Plain(kParagraphs),
         "Word Title"},
        {"OpenDocument", EDocumentFormat::Odt, Odt("Odt Title", kParagraphs), Plain(kParagraphs),
         "Odt Title"},
        {"HTML", EDocumentFormat::Html,
         "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page</title>"
         "<style>b { x: y }</style></head><body>" +
             kRichBody + "<p>unclosed<p>soup</body></html>",
         kRichPlain + "unclosed\nsoup", "Page"},
        {"HTML without a charset", EDocumentFormat::Html,
         "<html><body><p>caf\xc3\xa9 na\xc3\xafve</p></body></html>", "caf\u00e9 na\u00efve", ""},
        {"XHTML", EDocumentFormat::Xhtml, Chapter(kRichBody), kRichPlain, "headword"},
        {"TEI", EDocumentFormat::Xml,
         "<?xml version=\"1.0\"?><TEI xmlns=\"http://www.tei-c.org/ns/1.0\"><teiHeader>"
         "<fileDesc><titleStmt><title>Tei Title</title></titleStmt></fileDesc></teiHeader>"
         "<text><body><div><head>Caf&#233;</head><lg><l>one <hi>li</hi>ne</l><l>two</l></lg>" +
             xmlBody + "</div></body></text></TEI>",
         "Caf\u00e9\none line\ntwo\n" + Plain(kParagraphs), "Tei Title"},
        {"other XML", EDocumentFormat::Xml,
         "<?xml version=\"1.0\"?><records><name>John</name><age>three</age></records>",
         "John three", ""},
        {"PDF", EDocumentFormat::Pdf,
         Pdf({{"The Pelmar ferry crossed at dawn,", "and the ferrywoman's lamp swung."},
              {"Last line of the", "book, e-mail"}}),
         "The Pelmar ferry crossed at dawn,\nand the ferrywoman's lamp swung.\nLast line of the\n"
         "book, e-mail",
         ""},
    };
}

TEST(DocumentsTest, EachFormatIsToldByItsContentAndGivesTheWordsOfItsPlainText) {
    for (const Book& book : Books()) {
        SCOPED_TRACE(book.name);
        // A wrong format ends the whole test here, since reading the bytes as another format would
        // tell nothing.
        ASSERT_EQ(DocumentFormatOf(book.bytes), book.format);
        const CExtractedDocument document = ExtractDocument(book.format, book.bytes);
        EXPECT_TRUE(IsUtf8(document.text));
        EXPECT_EQ(document.title, book.title);
        // The byte rule cuts Café at its last letter in both texts, so it would miss a replacement
        // character there; the Unicode rule catches it.
        for (const EWordRule rule : {EWordRule::Bytes, EWordRule::Unicode}) {
            EXPECT_EQ(WordsOf(document.text, rule), WordsOf(book.plain, rule));
        }
        // Two empty lists would be equal as well, so this makes sure there were words to compare.
        EXPECT_FALSE(WordsOf(book.plain, EWordRule::Bytes).empty());
    }
}

TEST(DocumentsTest, ABrokenSequenceThatTheHtmlParserLeavesBecomesAReplacementCharacter) {
    // A UTF-8 page whose bytes are not: libxml2 reads on in ISO-8859-1, leaving a byte of
    // a sequence behind after "&".
    const CExtractedDocument page =
        ExtractDocument(EDocumentFormat::Html, "\xEF\xBB\xBF<p>a &\xff\xff\xff b</p>");
    EXPECT_TRUE(IsUtf8(page.text));
    EXPECT_EQ(WordsOf(page.text, EWordRule::Bytes), (std::vector<std::string>{"a", "b"}));
}

TEST(DocumentsTest, PlainTextsAndOtherFilesStayPlainTexts) {
    // Near misses: a ZIP signature without an archive, markup with neither a doctype nor an html
    // element, and a PDF signature cut short.
    for (const std::string head : {"Hello, world", "", "PK\x03\x04 not a zip", "<p>a fragment</p>",
                                   "%PD", "\xEF\xBB\xBF<b>bold</b>"}) {
        EXPECT_EQ(DocumentFormatOf(head), EDocumentFormat::PlainText) << head;
    }
    // This archive is a real one, but its entry belongs to none of the formats.
    EXPECT_EQ(DocumentFormatOf(Zip({{"readme.txt", "a zip of a text"}})),
              EDocumentFormat::PlainText);
    // The byte order mark, the spaces and the upper-case name do not hide the doctype. Below, the
    // root element html makes the file XHTML and not other XML, though a declaration and a comment
    // precede it.
    EXPECT_EQ(DocumentFormatOf("\xEF\xBB\xBF  <!DOCTYPE HTML><p>x"), EDocumentFormat::Html);
    EXPECT_EQ(DocumentFormatOf("<?xml version=\"1.0\"?>\n<!-- c -->\n<html xmlns=\"x\">"),
              EDocumentFormat::Xhtml);
}

TEST(DocumentsTest, HrefsResolveWithinTheArchive) {
    // The link starts from the folder of the first path, %20 becomes a space and #start is
    // dropped.
    EXPECT_EQ(ResolveHref("OEBPS/content.opf", "text/ch%201.xhtml#start"), "OEBPS/text/ch 1.xhtml");
    EXPECT_EQ(ResolveHref("OEBPS/text/a.xhtml", "../images/./b.png"), "OEBPS/images/b.png");
    // Steps up beyond the top stop at the archive's root, so the result still names something
    // inside it.
    EXPECT_EQ(ResolveHref("content.opf", "../../../etc/passwd"), "etc/passwd");
    EXPECT_EQ(ResolveHref("", "/OEBPS/a.xhtml"), "OEBPS/a.xhtml");
}

// What reading bytes as format raises, or empty when it reads.
std::string Refusal(EDocumentFormat format, const std::string& bytes) {
    // Only CDocumentError counts as a refusal; another exception passes through and fails the
    // calling test.
    try {
        ExtractDocument(format, bytes);
    } catch (const CDocumentError& error) {
        return error.what();
    }
    // Empty text contains none of the expected reasons, so a hostile file that reads fails its
    // test.
    return {};
}

// zip with every size of size that its headers and data descriptors declare made
// small: a zip bomb that lies about what it unpacks to.
std::string Lying(std::string zip, std::uint32_t size) {
    // Changes a field only when it holds exactly size, so the small entries of the archive keep
    // their true sizes.
    const auto patch = [&zip, size](std::size_t at) {
        std::uint32_t declared = 0;
        // ZIP stores numbers with the lowest byte first, so the bytes are taken from the last to
        // the first.
        for (int b = 3; b >= 0; --b) {
            declared = declared << 8 | static_cast<unsigned char>(zip[at + b]);
        }
        if (declared == size) {
            // The count 4 is needed because the literal holds null bytes, where a C string would
            // end. Replacing four bytes by four leaves all offsets in the archive valid.
            zip.replace(at, 4, "\xE8\x03\0\0", 4);  // 1,000
        }
    };
    // The farthest byte touched lies 24 + 3 = 27 past a signature, so this bound keeps each patch
    // inside the string.
    for (std::size_t at = 0; at + 30 < zip.size(); ++at) {
        if (zip.compare(at, 4, "PK\x01\x02") == 0) {
            // The unpacked size stands 24 bytes into a central directory entry and 22 into a local
            // header. In a data descriptor it follows the signature, the checksum and the packed
            // size, 4 bytes each, hence 12.
            patch(at + 24);
        } else if (zip.compare(at, 4, "PK\x03\x04") == 0) {
            patch(at + 22);
        } else if (zip.compare(at, 4, "PK\x07\x08") == 0) {
            patch(at + 12);
        }
    }
    return zip;
}

TEST(DocumentsTest, HostileFilesAreRefusedWithTheirReason) {
    // Deflate packs zeros about a thousand to one, so these 32 MiB shrink to some 32 KiB, well
    // under the limit checked below.
    const std::string zeros(32 * 1024 * 1024, '\0');
    const std::string encryption =
        R"(<?xml version="1.0"?><encryption xmlns="urn:oasis:names:tc:opendocument:xmlns:container" )"
        R"(xmlns:enc="http://www.w3.org/2001/04/xmlenc#"><enc:EncryptedData><enc:CipherData>)"
        R"(<enc:CipherReference URI="OEBPS/text/ch%201.xhtml"/></enc:CipherData>)"
        R"(</enc:EncryptedData></encryption>)";
    const std::string book = Epub("Book", {"<p>one</p>", "<p>two</p>"});
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    // Each entity holds ten of the one before, so lol9 would unfold to 10^9 times lol, 3 billion
    // bytes, from a file of under 800.
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            laughs += "&lol" + std::to_string(i - 1) + ";";
        }
        laughs += "\">";
    }
    laughs += "]><lolz>&lol9;</lolz>";
    // reason is a part of the message, not all of it. The bomb that goes through Lying declares
    // 1,000 bytes for its zeros, so its declared size does not give it away. The truncated EPUB
    // loses the central directory, which stands at a ZIP's end.
    const struct {
        const char* name;
        EDocumentFormat format;
        std::string bytes;
        const char* reason;
    } hostile[] = {
        {"zip bomb, sizes declared", EDocumentFormat::Epub,
         Zip({{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", zeros}}),
         "zip bomb"},
        {"zip bomb, sizes after the data", EDocumentFormat::Docx,
         Zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", zeros}}, false),
         "zip bomb"},
        {"zip bomb that declares a small size", EDocumentFormat::Docx,
         Lying(Zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", zeros}}, false),
               static_cast<std::uint32_t>(zeros.size())),
         "zip bomb"},
        {"encrypted EPUB", EDocumentFormat::Epub,
         Epub("Locked", {"<p>one</p>", "<p>two</p>"}, {{"META-INF/encryption.xml", encryption}}),
         "encrypted (DRM)"},
        {"truncated EPUB", EDocumentFormat::Epub, book.substr(0, book.size() * 2 / 3),
         "damaged or truncated"},
        {"EPUB without its package", EDocumentFormat::Epub,
         Zip({{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", EPUB_CONTAINER}}),
         "without the package document"},
        {"billion laughs", EDocumentFormat::Xml, laughs, "not well-formed XML"},
        {"damaged PDF", EDocumentFormat::Pdf, "%PDF-1.4\n1 0 obj << /Type /Catalog", "damaged PDF"},
        {"PDF of images", EDocumentFormat::Pdf, Pdf({{}, {}}),
         "it holds no text: its pages may be scanned images"},
    };
    for (const auto& file : hostile) {
        SCOPED_TRACE(file.name);
        // The harm has to come from unpacking or expanding, not from the length of the file
        // itself.
        EXPECT_LT(file.bytes.size(), 256 * 1024u);
        // Even the damaged files must be told as their format, so that the refusal comes from the
        // reader they would reach.
        EXPECT_EQ(DocumentFormatOf(file.bytes), file.format);
        // The second Refusal runs only when the check fails, to show the message that came
        // instead.
        EXPECT_NE(Refusal(file.format, file.bytes).find(file.reason), std::string::npos)
            << Refusal(file.format, file.bytes);
    }
}

TEST(DocumentsTest, ExternalEntitiesAreNeverLoaded) {
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE TEI [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">"
        "<!ENTITY dtd SYSTEM \"file:///etc/passwd\"><!ENTITY plain \"inside\">]>"
        "<TEI><text><p>before&xxe;after &plain; end</p></text></TEI>";
    const std::string text = ExtractDocument(EDocumentFormat::Xml, xml).text;
    // The external entity leaves no text but still parts before from after, while the internal one
    // is replaced by inside.
    EXPECT_EQ(WordsOf(text, EWordRule::Bytes),
              (std::vector<std::string>{"before", "after", "inside", "end"}));
    // root is a name that the system file normally holds, so finding it would mean that the file
    // was read.
    EXPECT_EQ(text.find("root"), std::string::npos);
}

}  // namespace
