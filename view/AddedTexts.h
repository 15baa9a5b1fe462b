// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// The words of context chosen last, remembered in the program's settings: 1 without them.
int RememberedContext();

// What the progress window says while the text at path loads: "Loading name…".
QString LoadingLabel(const std::string& path);
