// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewAccessible.h"

#include "platform/QtFont.h"
#include "view/PelmarShuffleView.h"
#include "view/ShownText.h"

namespace {
QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
    auto* view = dynamic_cast<CPelmarShuffleView*>(object);
    return view != nullptr ? new CViewAccessible(view) : nullptr;
}
}  // namespace

CViewAccessible::CViewAccessible(CPelmarShuffleView* view)
    : QAccessibleWidget(view, QAccessible::Graphic) {}

QString CViewAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return "Shown words";
        case QAccessible::Description:
            return "The words of a text, each as large as it is frequent. The arrow keys, Home "
                   "and End move to a word, whose neighbours then keep changing; Space holds "
                   "the words still or lets them move again; F1 greys all lines but the "
                   "current one; Ctrl+C copies the current line; Shift+F10 opens the menu.";
        case QAccessible::Value:
            return LineText(static_cast<const CPelmarShuffleView&>(*widget()));
        default:
            return QAccessibleWidget::text(t);
    }
}

QString CViewAccessible::LineText(const CPelmarShuffleView& view) {
    const std::string text = ShownLineText(view.Lines(), std::max(view.HoverLine(), 0));
    return ToQString(text);
}

void CViewAccessible::Install() {
    static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
    (void)installed;
}
