#pragma once

// Helpers for the window tests: finding controls by name, answering the real message boxes,
// and a random source whose draws the test chooses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "hasard.h"

namespace testsupport {

template <class W = QWidget>
W* control(QWidget* form, const char* name) {
    W* found = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The text a text box shows, single-line or multi-line.
inline QString textOf(QWidget* form, const char* name) {
    QWidget* w = control(form, name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* multi = qobject_cast<QTextEdit*>(w)) return multi->toPlainText();
    ADD_FAILURE() << name << " is not a text box";
    return {};
}

// What a message box showed before the test closed it.
struct SeenMessageBox {
    bool seen = false;
    QString title, text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms a watcher that reads and closes the next modal message box, from inside its modal loop.
inline void closeNextMessageBox(SeenMessageBox& seen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    timer->start(5);
}

// Gives the draws it was handed, then 0; counts how many were taken.
class ScriptedHasard final : public jeu::Hasard {
public:
    explicit ScriptedHasard(std::deque<float> draws = {}) : draws_(std::move(draws)) {}
    float tirage() override {
        ++count;
        if (draws_.empty()) return 0.0f;
        const float next = draws_.front();
        draws_.pop_front();
        return next;
    }
    int count = 0;

private:
    std::deque<float> draws_;
};

}  // namespace testsupport
