// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "explore/Corpus.h"

// Files larger than this show a progress line while they are read.
inline constexpr std::uint64_t PROGRESS_FROM_BYTES = 4'000'000;

// How messages name the text at path: 'x.txt', or standard input for "-".
std::string DescribeText(const std::string& path);

// Reads the texts at paths ("-": standard input) one after the other into one corpus,
// each a text of its own, cut into words under options exactly as the window program
// cuts them, and counts its contexts of up to options.context words. A named pipe,
// /dev/stdin or /dev/fd/N is read to its end. With a terminal, a file larger than
// PROGRESS_FROM_BYTES shows a progress line there while it is read. Raises CWordsError
// when a text cannot be opened or read; out of memory and the model's own exceptions
// pass through. The texts' order is kept as order says.
std::unique_ptr<CCorpus> LoadTexts(std::span<const std::string> paths, const CReadOptions& options,
                                   ETextOrder order, std::ostream* terminal);

// The bytes of the file at path ("-": standard input), a list the reader wrote, such
// as stop words. Raises CWordsError as LoadTexts does.
std::string ReadListFile(const std::string& path);
