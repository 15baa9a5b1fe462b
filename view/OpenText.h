// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QMimeData;

// The local files that a drag from a file manager carries, as file names.
std::vector<std::string> DraggedFiles(const QMimeData& data);
