// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TableText.h"

#include <charconv>

#include "explore/WordIndex.h"

// Formats numbers and writes rows for tables of measures, as tab-separated text or CSV. A number
// too long for the buffer, such as 1e100, gives an empty string.
std::string FourDecimals(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return std::string(text, error == std::errc() ? end : text);
}

void WriteTableLine(std::ostream& out, std::span<const std::string> fields, ETableForm form) {
    // Empty before the first field, so that a line neither starts nor ends with a separator.
    const char* separator = "";
    for (const std::string& field : fields) {
        out << separator << (form == ETableForm::Csv ? CsvField(field) : field);
        separator = form == ETableForm::Csv ? "," : "\t";
    }
    out << (form == ETableForm::Csv ? "\r\n" : "\n");
}
