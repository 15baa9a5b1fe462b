// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QMenu;

// The encoding last chosen from the Encoding menu, as the settings keep it; empty
// when none was, or when the settings name none of the known encodings.
std::string RememberedEncoding();
void RememberEncoding(std::string_view encoding);

// Adds the Encoding menu to menu: Automatic, then every known encoding, with chosen
// (empty: Automatic) checked. Each item sends its command.
void AddEncodingMenu(QMenu& menu, std::string_view chosen,
                     const std::function<void(unsigned)>& send);

// The encoding that a command of the Encoding menu chooses, empty for Automatic;
// nothing for any other command.
std::optional<std::string> EncodingOfCommand(unsigned id);
