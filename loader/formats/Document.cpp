// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Document.h"

#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <cstdint>

#include "loader/formats/Epub.h"
#include "loader/formats/Html.h"
#include "loader/formats/OfficeText.h"
#include "loader/formats/Pdf.h"
#include "loader/formats/Tei.h"

namespace {

// The text of a reader, UTF-8 throughout: libxml2's HTML parser can leave a byte of a
// broken sequence behind, which becomes U+FFFD as a text's would.
CExtractedDocument InUtf8(CExtractedDocument document) {
    for (std::string* text : {&document.text, &document.title}) {
        if (!IsUtf8(*text)) {
            const icu::UnicodeString decoded = icu::UnicodeString::fromUTF8(*text);
            text->clear();
            decoded.toUTF8String(*text);
        }
    }
    return document;
}

CExtractedDocument Extracted(EDocumentFormat format, std::string_view bytes,
                             const std::stop_token& stop) {
    switch (format) {
        case EDocumentFormat::Epub:
            return ReadEpub(bytes, stop);
        case EDocumentFormat::Docx:
            return ReadDocx(bytes, stop);
        case EDocumentFormat::Odt:
            return ReadOdt(bytes, stop);
        case EDocumentFormat::Pdf:
            return ReadPdf(bytes, stop);
        case EDocumentFormat::Html:
        case EDocumentFormat::Xhtml:
            return ReadHtml(bytes, format);
        case EDocumentFormat::Xml:
            return ReadXml(bytes);
        case EDocumentFormat::PlainText:
            break;
    }
    return {std::string(bytes), {}};
}

}  // namespace

CExtractedDocument ExtractDocument(EDocumentFormat format, std::string_view bytes,
                                   const std::stop_token& stop) {
    return InUtf8(Extracted(format, bytes, stop));
}

bool IsUtf8(std::string_view bytes) {
    if (bytes.size() > INT32_MAX) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<std::int32_t>(bytes.size()),
                  &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}
