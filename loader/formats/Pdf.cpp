// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/formats/Pdf.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>

#include "model/ReadWatch.h"

namespace {

std::string Utf8(const poppler::ustring& text) {
    const poppler::byte_array bytes = text.to_utf8();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

CExtractedDocument ReadPdf(std::string_view bytes, const std::stop_token& stop) {
    if (bytes.size() > INT_MAX) {
        throw CDocumentError("it is too large a PDF to read");
    }
    const std::unique_ptr<poppler::document> pdf(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!pdf) {
        throw CDocumentError("it is a damaged PDF, or one that a password protects");
    }
    if (pdf->is_locked()) {
        throw CDocumentError("it is a PDF that a password protects");
    }
    CExtractedDocument document{{}, Utf8(pdf->info_key("Title"))};
    for (int index = 0; index < pdf->pages(); ++index) {
        if (stop.stop_requested()) {
            throw CReadCancelled();
        }
        if (const std::unique_ptr<poppler::page> page(pdf->create_page(index)); page) {
            document.text += Utf8(page->text());
        }
        document.text += '\n';
    }
    if (std::ranges::all_of(document.text, [](unsigned char c) { return std::isspace(c) != 0; })) {
        throw CDocumentError("it holds no text: its pages may be scanned images");
    }
    return document;
}
