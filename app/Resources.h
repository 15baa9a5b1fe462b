// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FrameResources.h"

// The main frame's title, icon and accelerators.
CFrameResources MainFrameResources();

// The program's icon in all its sizes.
QIcon ProgramIcon();
