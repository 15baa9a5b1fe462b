// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "loader/ReadWords.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"

// Files larger than this show a progress line while they are read.
inline constexpr std::uint64_t PROGRESS_FROM_BYTES = 4'000'000;

// How messages name the text at path: 'x.txt', or standard input for "-".
std::string DescribeText(const std::string& path);

// Clears words and reads the text at path ("-": standard input) into it, cut into
// words under rule exactly as the window program cuts them. A named pipe, /dev/stdin
// or /dev/fd/N is read to its end. With a terminal, a file larger than
// PROGRESS_FROM_BYTES shows a progress line there while it is read. Raises
// CWordsError when the text cannot be opened or read; out of memory and the model's
// own exceptions pass through. A sequence, when given, gets the text's words in order.
// Unicode letters read the text in encoding when one is named (one of KNOWN_ENCODINGS).
void LoadWords(const std::string& path, CWordTable& words, std::ostream* terminal,
               EWordRule rule = EWordRule::Bytes, CWordSequence* sequence = nullptr,
               const std::string& encoding = {});

// The same for several texts, read into words one after the other as texts of their
// own (CWordTable::BeginText), each with its progress line. sequences, when given,
// get each text's words in order, one a path.
void LoadTexts(std::span<const std::string> paths, CWordTable& words, std::ostream* terminal,
               EWordRule rule, std::vector<CWordSequence>* sequences, const std::string& encoding);
