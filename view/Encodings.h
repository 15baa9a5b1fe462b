// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The encoding last chosen from the Encoding menu, as the settings keep it; empty
// when none was, or when the settings name none of the known encodings.
std::string RememberedEncoding();
