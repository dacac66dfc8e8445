// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

const char* program = "";
QtMessageHandler previousHandler = nullptr;
// Whether standard error is one a person may read, rather than one opened on /dev/null at start.
bool standardError = true;

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// Whether Qt found its platform but no display answered there: the X server or the Wayland compositor
// named by the environment is not running, or not reachable from here.
bool noDisplayReached(const std::vector<HeldMessage>& held) {
    return std::any_of(held.begin(), held.end(), [](const HeldMessage& m) {
        return (m.category == QLatin1String("qt.qpa.xcb") &&
                m.text.startsWith(QLatin1String("could not connect"))) ||
               ((m.category == QLatin1String("qt.qpa.wayland") ||
                 m.text.startsWith(QLatin1String("Failed to create wl_display"))) &&
                m.text.contains(QLatin1String("wl_display")));
    });
}

// While the application object is being made, Qt's messages wait, and are told once the application
// stands. A fatal one ends the program: a display that cannot be reached is said in one line; any other
// cause is Qt's to tell, after our line, with what it said before.
void noDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, QString::fromLatin1(context.category), message});
        return;
    }
    if (noDisplayReached(heldMessages())) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est joignable.\n", program);
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, Qt en donne la raison :\n", program);
    for (const auto& held : heldMessages()) std::fprintf(stderr, "%s\n", qPrintable(held.text));
    std::fprintf(stderr, "%s\n", qPrintable(message.trimmed()));
    std::_Exit(1);
}

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

void prepareDisplay(const char* programName, bool standardErrorOpen) {
    program = programName;
    standardError = standardErrorOpen;
    previousHandler = qInstallMessageHandler(noDisplayHandler);
    if (envSet("QT_QPA_PLATFORM")) return;  // the user or a test chose
    if (envSet("DISPLAY")) {
        // Wayland only where a compositor is named: tried without one, its library prints a line of
        // its own before ours.
        qputenv("QT_QPA_PLATFORM", envSet("WAYLAND_DISPLAY") ? "xcb;wayland" : "xcb");
        return;
    }
    if (envSet("WAYLAND_DISPLAY")) return;
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est défini (DISPLAY).\n",
                 programName);
    std::exit(1);
}

void displayReached() {
    qInstallMessageHandler(previousHandler);
    for (const auto& held : heldMessages()) {
        if (previousHandler && standardError) previousHandler(held.type, QMessageLogContext(), held.text);
    }
    heldMessages().clear();
}

}  // namespace app
