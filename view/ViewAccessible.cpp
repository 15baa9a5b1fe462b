// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewAccessible.h"

#include <QStringList>

#include "platform/QtFont.h"
#include "view/Commands.h"
#include "view/PelmarShuffleView.h"

namespace {
// Lets screen readers read the view. Install registers MakeInterface with Qt, which calls it when
// an object needs an interface; a null answer leaves objects of other classes to other factories.
// The interface keeps no text of its own: text asks the view at each query, so what is heard
// follows what is shown, and Tell announces that something has changed.
QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
    auto* view = dynamic_cast<CPelmarShuffleView*>(object);
    return view != nullptr ? new CViewAccessible(view) : nullptr;
}
}  // namespace

CViewAccessible::CViewAccessible(CPelmarShuffleView* view)
    : QAccessibleWidget(view, QAccessible::Graphic) {}

QString CViewAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: {
            // A screen reader hears the page once the reader has left the first.
            const QString page = static_cast<const CPelmarShuffleView&>(*widget()).PageName();
            return page.isEmpty() ? "Shown words" : "Shown words, " + page;
        }
        case QAccessible::Description: {
            const auto& view = static_cast<const CPelmarShuffleView&>(*widget());
            // Texts cut up together are named, the first first.
            QString description =
                view.Exploration().Paths().size() > 1
                    ? QString("Texts: %1. ").arg(TextsName(view.Exploration().Corpus()))
                    : QString();
            // The notice comes before the keys, so that news is heard ahead of the long fixed
            // help. The space keeps the two apart.
            if (!view.SpokenNotice().isEmpty()) {
                description += view.SpokenNotice() + ' ';
            }
            return description + KeysDescription();
        }
        case QAccessible::Value:
            return LineText(static_cast<const CPelmarShuffleView&>(*widget()));
        default:
            return QAccessibleWidget::text(t);
    }
}

QString CViewAccessible::LineText(const CPelmarShuffleView& view) {
    return ToQString(view.Exploration().SpokenLine());
}

// Built from the same KeyRows table that names the keys, so a row added there with spoken set is
// heard here without a change; rows without it are left out.
QString CViewAccessible::KeysDescription() {
    QStringList sentences{
        "The words of a text, each as large as it is frequent, explored with the arrow keys."};
    for (const CKeyRow& row : KeyRows()) {
        if (row.spoken) {
            sentences << QString("%1: %2.").arg(KeyNames(row), row.does);
        }
    }
    return sentences.join(' ');
}

void CViewAccessible::Install() {
    // A static local is initialised once, so calling Install again does not register the factory
    // twice. installFactory returns nothing, and the comma expression supplies the value to
    // initialise with.
    static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
    (void)installed;
}

void CViewAccessible::Tell(QWidget& widget, QAccessible::Event type) {
    // With no assistive technology listening, no event is made, so callers can tell of changes
    // freely.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&widget, type);
        QAccessible::updateAccessibility(&event);
    }
}
