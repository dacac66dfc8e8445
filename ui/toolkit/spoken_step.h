// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says after one click: the texts the click put on screen, in the order a sighted
// player reads them, told through the control that has the keyboard focus once the click is over.
//
// From Qt 6.8 on they are announced on that control. Older Qt has no announcements and sends a changed
// description without its text, so there they become that control's accessible description, which a
// screen reader reads with the control when the focus arrives there, and on its "where am I" key when
// the focus stayed; every other control of the window loses its description, so nothing from an
// earlier click is read again.

#include <QString>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace toolkit {

class Control;
class Form;

class SpokenStep {
  public:
    explicit SpokenStep(Form& form);
    // Tells the texts at the end of the click.
    ~SpokenStep();
    SpokenStep(const SpokenStep&) = delete;
    SpokenStep& operator=(const SpokenStep&) = delete;

    // A text that the click leaves on screen in `shown`. If `shown` ends the click with the focus, the
    // screen reader reads its current line itself, so that line is left out here.
    void add(const Control& shown, const std::string& text);

    // What is left of a text box's text once a screen reader has read the line its caret stands on.
    static QString withoutCaretLine(QWidget& textBox);

  private:
    Form& form_;
    std::vector<std::pair<const QWidget*, QString>> texts_;
};

}  // namespace toolkit
