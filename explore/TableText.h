// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>

// How a table of measures is written: a header line, then a line a row; fields
// tab-separated and lines ended by LF, or as CSV (RFC 4180, CR LF) as the table of
// words is.
enum class ETableForm { Tsv, Csv };

// value with four decimals and a point, in any locale.
std::string FourDecimals(double value);

// One line of fields in form.
void WriteTableLine(std::ostream& out, std::span<const std::string> fields, ETableForm form);
