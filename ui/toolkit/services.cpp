// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "toolkit/appearance.h"
#ifdef ALLUMETTES_FIRST_FRAME_PROBE
#include "toolkit/first_frame.h"
#endif

namespace toolkit {

namespace {
int beeps = 0;
const char* program = "";
QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// While the application object is being made, Qt's only fatal error is a display it cannot reach: say so
// in one line. Its other messages wait, and are told once the application stands.
void noDisplayHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, message});
        return;
    }
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est joignable.\n", program);
    std::_Exit(1);
}

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

void messageBox(QWidget* parent, const std::string& prompt, const std::string& title) {
    // A form's message box breaks lines at CR LF; a Qt label breaks them at LF alone.
    QString text = QString::fromStdString(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // "no icon" holds for the button too
    box.exec();
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

void prepareDisplay(const char* programName) {
    program = programName;
    previousHandler = qInstallMessageHandler(noDisplayHandler);
    if (envSet("QT_QPA_PLATFORM")) return;  // the user or a test chose
    if (envSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        return;
    }
    if (envSet("WAYLAND_DISPLAY")) return;
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est défini (DISPLAY).\n",
                 programName);
    std::exit(1);
}

void prepareApplication(const std::vector<std::string>& iconFiles) {
    qInstallMessageHandler(previousHandler);
    for (const auto& held : heldMessages()) {
        if (previousHandler) previousHandler(held.type, QMessageLogContext(), held.text);
    }
    heldMessages().clear();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
#ifdef ALLUMETTES_FIRST_FRAME_PROBE
    FirstFrameProbe::installIfAsked();
#endif
}

}  // namespace toolkit
