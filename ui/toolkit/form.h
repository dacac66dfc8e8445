// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A top-level window built from its design. Constructing it loads it (hidden); unload() destroys it.
// When no window is loaded any more, or the user closes the last shown one, the program ends. Ctrl+Q
// unloads them all, as the desktop's convention for quitting a program has it: pressed in any window,
// one just hidden, or a message box, which it closes.
//
// Only a live window (loaded and on screen) takes input. Clicks, keys and close boxes that the window
// system had already queued for a window that a handler has since hidden or unloaded do nothing: a quick
// second click on a button that closes its window must not run the button's handler again.

#include <QFont>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/design.h"

class QDialog;

namespace toolkit {

class Form : public QWidget {
  public:
    explicit Form(const FormDesign& design);
    ~Form() override;

    // Shows the window at its place and gives it the keyboard (no window manager does that under Xvfb).
    void showForm();
    // Hides the window; it stays loaded.
    void hideForm();
    // Closes the window; it is destroyed once the current event has been handled.
    void unload();
    bool loaded() const { return loaded_; }
    // Loaded and on screen: the only state in which the window's input reaches its handlers.
    bool live() const { return loaded_ && isVisible(); }

    // Runs `step` as one step of what a screen reader hears; every click of one of this window's buttons
    // is one. The texts written into this window's text boxes meanwhile reach the screen at its end, in
    // the order they were written, once the step has moved the focus where it leaves it: a screen reader
    // takes a box whose text changed just before the focus came as already read. Then the texts told
    // are told through the control that has the focus (spoken_step.h).
    void speakingStep(const std::function<void()>& step);
    bool inSpeakingStep() const { return stepDepth_ > 0; }
    // Within a step: the text that the control leaves on screen, told at the step's end in the order of
    // telling.
    void tell(const TextBox& shown) { tell(shown, shown.text()); }
    void tell(const CommandButton& shown) { tell(shown, shown.caption()); }
    void tell(const Label& shown) { tell(shown, shown.caption()); }
    // Within a step: what is done at its end, before the texts are told.
    void atStepEnd(std::function<void()> write) { stepEnd_.push_back(std::move(write)); }

    // Runs the handler when the keys (Qt's notation: "F1", "Ctrl+Q") are pressed while this window is
    // the active one; never while a modal box is open in front of it. No button is clicked by them.
    void onKeys(const char* keys, std::function<void()> handler);

    // How many windows are loaded, shown or hidden.
    static int loadedCount();
    // Unloads every window, so the program ends. While a box opened by runModal waits for its answer, the
    // box is closed first and the windows are unloaded once its loop has returned: unloaded from inside
    // it, its window would be destroyed under the box, its child, still in use.
    static void unloadAll();
    // Runs the modal box until it is closed.
    static void runModal(QDialog& box);

  protected:
    void closeEvent(QCloseEvent* event) override;

    // The control built from the design's row number `row`.
    template <class T>
    T& control(std::size_t row);

  private:
    void addControl(std::size_t index, const ControlDesign& row);
    void tell(const Control& shown, const std::string& text);

    std::vector<std::unique_ptr<Control>> controls_;  // in the design's order
    std::optional<QFont> firstFont_;                  // of the controls made so far, in tab order
    bool loaded_ = true;
    int stepDepth_ = 0;
    std::vector<std::function<void()>> stepEnd_;
    std::vector<std::pair<const QWidget*, QString>> told_;
};

// A window whose controls are reached through the handles of its design (design.h).
template <class Row>
class FormOf : public Form {
  public:
    explicit FormOf(const DesignOf<Row>& design) : Form(design) {}

    // The control of that row, of the kind its handle names.
    template <class T>
    T& control(Handle<Row, T> handle) {
        return Form::control<T>(handle.index());
    }
};

}  // namespace toolkit
