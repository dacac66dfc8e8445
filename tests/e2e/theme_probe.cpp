// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window with nothing of its own: prints the colour it is drawn in, so that a test can tell that
// the desktop's platform theme really reaches Qt programs. With --sink it stays open instead, a window
// for the test to give the keyboard to.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool sink = argc > 1 && std::strcmp(argv[1], "--sink") == 0;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromLatin1(sink ? "focus sink" : "theme probe"));
    window.setGeometry(0, 0, 120, 60);
    QLineEdit line(&window);
    line.setGeometry(10, 30, 100, 25);
    window.show();
    if (sink) return QApplication::exec();
    // Late enough for a theme that sends its palette once the window is up.
    QTimer::singleShot(1500, [&] {
        std::printf("%s\n", qPrintable(window.grab().toImage().pixelColor(5, 5).name()));
        std::fflush(stdout);  // before a sanitizer's report at exit, which ends the program unflushed
        QApplication::quit();
    });
    return QApplication::exec();
}
