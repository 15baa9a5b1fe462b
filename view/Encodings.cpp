// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding a text is read in under Unicode letters, as the reader chose it.
#include "view/Encodings.h"

#include <QActionGroup>
#include <QMenu>
#include <utility>

#include "loader/TextEncoding.h"
#include "platform/WinApp.h"
#include "view/KeyTable.h"
#include "view/OpenText.h"
#include "view/PelmarShuffleView.h"

namespace {
const QString kSettings = "Settings";
const QString kEncoding = "Encoding";

// name with its first letter or digit that no item before it took as its mnemonic;
// taken gets that character. The ISO-8859 names run out of characters: a few go
// without, and the arrow keys reach them.
QString WithMnemonic(const QString& name, QString& taken) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i].toLower();
        if (c.isLetterOrNumber() && !taken.contains(c)) {
            taken += c;
            return name.left(i) + '&' + name.mid(i);
        }
    }
    return name;
}
}  // namespace

std::string RememberedEncoding() {
    const CWinApp* app = AfxGetApp();
    return app != nullptr ? std::string(KnownEncoding(
                                app->GetProfileString(kSettings, kEncoding, {}).toStdString()))
                          : std::string();
}

void RememberEncoding(std::string_view encoding) {
    if (CWinApp* app = AfxGetApp(); app != nullptr) {
        app->WriteProfileString(kSettings, kEncoding, QString::fromLatin1(encoding));
    }
}

void AddEncodingMenu(QMenu& menu, std::string_view chosen,
                     const std::function<void(unsigned)>& send) {
    QMenu* encodings = menu.addMenu("&Encoding");
    auto* group = new QActionGroup(encodings);
    QString taken;
    const auto add = [&](const QString& name, unsigned id, bool checked) {
        QAction* action = encodings->addAction(WithMnemonic(name, taken), [send, id] { send(id); });
        action->setCheckable(true);
        action->setChecked(checked);
        group->addAction(action);
    };
    add("Automatic", ID_ENCODING_DETECT, chosen.empty());
    encodings->addSeparator();
    for (std::size_t i = 0; i < KNOWN_ENCODINGS.size(); ++i) {
        add(QString::fromLatin1(KNOWN_ENCODINGS[i]), ID_ENCODING_FIRST + static_cast<unsigned>(i),
            KNOWN_ENCODINGS[i] == chosen);
    }
}

std::optional<std::string> EncodingOfCommand(unsigned id) {
    if (id == ID_ENCODING_DETECT) {
        return std::string();
    }
    if (id >= ID_ENCODING_FIRST && id - ID_ENCODING_FIRST < KNOWN_ENCODINGS.size()) {
        return std::string(KNOWN_ENCODINGS[id - ID_ENCODING_FIRST]);
    }
    return std::nullopt;
}

void CPelmarShuffleView::OnEncoding(std::string encoding) {
    // Only Unicode letters read a text through an encoding. The load takes the encoding
    // as it starts; the view's holds once the text is shown in it.
    const std::string shown = std::exchange(m_strEncoding, encoding);
    OpenText(m_pExploration->Path(), EWordRule::Unicode, [this, encoding](bool loaded) {
        if (loaded) {
            m_strEncoding = encoding;
            RememberEncoding(encoding);
            RememberUnicodeLetters(true);
        }
    });
    m_strEncoding = shown;
}
