// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/spoken_step.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include "toolkit/form.h"

namespace toolkit {

namespace {

// Where the focus is once the click is over. A window just shown has not been given the keyboard yet:
// it will give the focus to its first tab stop.
QWidget* focusTarget(Form& form) {
    if (QWidget* focused = form.focusWidget(); focused && focused->isVisible()) return focused;
    for (QWidget* widget = form.nextInFocusChain(); widget && widget != &form;
         widget = widget->nextInFocusChain())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    return nullptr;
}

}  // namespace

QString withoutCaretLine(QWidget& textBox) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&textBox);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (!text) return {};
    int start = 0;
    int end = 0;
    text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    const QString whole = text->text(0, text->characterCount());
    return (whole.left(start) + whole.mid(end)).trimmed();
}

void tellThroughFocus(Form& form, const std::vector<std::pair<const QWidget*, QString>>& texts) {
    QWidget* target = focusTarget(form);
    QStringList words;
    for (const auto& [widget, text] : texts) {
        const QString said = widget == target ? withoutCaretLine(*target) : text;
        if (!said.trimmed().isEmpty()) words << said;
    }
    const QString told = words.join(QLatin1Char('\n'));

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader keeps its own copy of each description and reads that copy when the focus
    // arrives, often before the change has reached it: announcements are told once, in order.
    if (target && !told.isEmpty()) {
        QAccessibleAnnouncementEvent announcement(target, told);
        QAccessible::updateAccessibility(&announcement);
    }
#else
    // The change of a description reaches the screen reader without its text, so nothing is told at
    // once: the screen reader reads the description when the focus arrives, or on its "where am I" key.
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (widget != target && !widget->accessibleDescription().isEmpty())
            widget->setAccessibleDescription({});
    if (target) target->setAccessibleDescription(told);
#endif
}

}  // namespace toolkit
