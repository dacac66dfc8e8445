#pragma once

// Helpers for the window tests: finding controls by name and answering the real message boxes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>


namespace testsupport {

template <class W = QWidget>
W* control(QWidget* form, const char* name) {
    W* found = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The text a text box shows, single-line or multi-line; empty for any other widget.
inline QString boxText(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* multi = qobject_cast<QTextEdit*>(w)) return multi->toPlainText();
    return {};
}

inline QString textOf(QWidget* form, const char* name) {
    QWidget* w = control(form, name);
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w))
        ADD_FAILURE() << name << " is not a text box";
    return boxText(w);
}

// Types text key by key, accents included (QTest::keyClicks stops at any letter outside ASCII).
// To a window, the keys go to whichever of its controls has the keyboard, as a person's would.
template <class Target>
void typeText(Target* target, const QString& text) {
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(static_cast<char>(c.unicode()))
                                               : static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

// What a message box showed before the test closed it.
struct SeenMessageBox {
    bool seen = false;
    QString title, text;
    int buttons = 0;
    QMessageBox::StandardButtons standardButtons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms a watcher that reads and closes the next modal message box, from inside its modal loop.
// whileOpen runs while the box is still up, for what the window behind it shows meanwhile.
inline void closeNextMessageBox(SeenMessageBox& seen, std::function<void()> whileOpen = {}) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, whileOpen = std::move(whileOpen)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.standardButtons = box->standardButtons();
        seen.icon = box->icon();
        if (whileOpen) whileOpen();
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    timer->start(5);
}

// While alive, closes any modal message box that comes up and fails the test with its text, so a
// move refused by mistake cannot leave the test waiting for a click that never comes.
class FailOnMessageBox {
public:
    FailOnMessageBox() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ADD_FAILURE() << "unexpected message box \"" << box->windowTitle().toStdString() << "\": "
                          << box->text().toStdString();
            box->done(0);
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// Runs the application's event loop with `start` as its first event and returns what ended it.
// Close or unload a program's last form only in here: QCoreApplication::exit outside a running loop
// makes the next modal box of the test program return at once. A watchdog fails the test and ends
// the test program if nothing ends the loop, so a fault cannot hang the run.
inline int execApplication(std::function<void()> start, int watchdogMs = 5000) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the event loop did not end";
        std::fputs("watchdog: the event loop did not end\n", stderr);
        std::exit(1);
    });
    watchdog.start(watchdogMs);
    QTimer::singleShot(0, std::move(start));
    return QApplication::exec();
}

}  // namespace testsupport
