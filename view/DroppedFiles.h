// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

class QMimeData;

// The local files that a drag from a file manager carries, as file names.
std::vector<std::string> DraggedFiles(const QMimeData& data);

// What the reader is told when several files were dropped and only the first of paths
// was opened, or added when add.
QString OneTextAtATime(const std::vector<std::string>& paths, bool add);
