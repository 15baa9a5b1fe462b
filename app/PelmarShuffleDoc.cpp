// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PelmarShuffleDoc.h"

#include <QFile>

#include "view/PelmarShuffleView.h"

// Gives the framework a document without content, and names the file of the text in view as the
// one to protect, or an empty string without such a view.
bool CPelmarShuffleDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CPelmarShuffleDoc::Serialize(CArchive& /*ar*/) {}

QString CPelmarShuffleDoc::ProtectedFile() const {
    const auto* view = dynamic_cast<const CPelmarShuffleView*>(GetView());
    return view != nullptr ? QFile::decodeName(view->Exploration().Path().c_str()) : QString();
}
