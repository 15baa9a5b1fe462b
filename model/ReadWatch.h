// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <stop_token>

// Raised by a reading or counting that was asked to stop.
class CReadCancelled : public std::runtime_error {
public:
    CReadCancelled() : std::runtime_error("the reading was cancelled") {}
};

// What a long reading or counting is told as it goes, and how it is stopped: progress
// hears how far it has come (bytes read, words counted) every so often; once stop is
// requested, it raises CReadCancelled soon after. Either may be left empty.
struct CReadWatch {
    std::function<void(std::uint64_t)> progress;
    std::stop_token stop;
};
