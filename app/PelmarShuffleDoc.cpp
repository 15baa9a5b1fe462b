// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PelmarShuffleDoc.h"

bool CPelmarShuffleDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CPelmarShuffleDoc::Serialize(CArchive& /*ar*/) {}
