// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding a text is read in under Unicode letters, as the reader chose it.
#include "view/Encodings.h"

#include <utility>

#include "loader/TextEncoding.h"
#include "platform/Settings.h"
#include "view/PelmarShuffleView.h"

std::string RememberedEncoding() {
    return std::string(KnownEncoding(CSettings::OfApp().Encoding()));
}

void CPelmarShuffleView::OnEncoding(std::string encoding) {
    // Only Unicode letters read a text through an encoding. The load takes the encoding
    // as it starts; the view's holds once the text is shown in it.
    const std::string shown = std::exchange(m_strEncoding, encoding);
    OpenText(m_pExploration->Path(), EWordRule::Unicode, [this, encoding](bool loaded) {
        if (loaded) {
            m_strEncoding = encoding;
            CSettings settings = CSettings::OfApp();
            settings.SetEncoding(encoding);
            settings.SetUnicodeLetters(true);
        }
    });
    m_strEncoding = shown;
}
