// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Document.h"

// The document the framework needs: it holds nothing, so it stores and loads nothing.
class CPelmarShuffleDoc : public CDocument {
public:
    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;

protected:
    // The text the view shows: storing the empty document there would erase it.
    QString ProtectedFile() const override;
};
