// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says after one step such as a click (Form::speakingStep): the texts the step put
// on screen, in the order a sighted player reads them, told through the control that has the keyboard
// focus once the step is over.
//
// From Qt 6.8 on they are announced on that control. Older Qt has no announcements and sends a changed
// description without its text, so there they become that control's accessible description, which a
// screen reader reads with the control when the focus arrives there, and on its "where am I" key when
// the focus stayed; every other control of the window loses its description, so nothing from an
// earlier step is read again.

#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace toolkit {

class Form;

// Tells the texts, each shown in its control, through the control of `form` that ends the step with the
// focus. If that control shows one of them, the screen reader reads its current line itself, so that
// line is left out.
void tellThroughFocus(Form& form, const std::vector<std::pair<const QWidget*, QString>>& texts);

// What is left of a text box's text once a screen reader has read the line its caret stands on.
QString withoutCaretLine(QWidget& textBox);

}  // namespace toolkit
