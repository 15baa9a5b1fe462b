#include "app/PelmarShuffleDoc.h"

bool CPelmarShuffleDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CPelmarShuffleDoc::Serialize(CArchive& /*ar*/) {}
