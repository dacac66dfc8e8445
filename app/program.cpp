// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include <QApplication>

#include "app/command_line.h"
#include "app/display.h"
#include "app/game_session.h"
#include "app/heap.h"
#include "app/scale_factors.h"
#include "app/session_bus.h"
#include "app/standard_streams.h"
#include "game/random_source.h"
#include "main_window/tavrine_design.h"
#include "toolkit/services.h"

namespace app {

int runProgram(int argc, char* argv[]) {
    if (const auto answer = answerInsteadOfGame(argc, argv)) return printAnswer(*answer);
    const char* const name = "allumettes";
    // Before anything opens a file.
    const bool standardErrorOpen = keepStandardStreams();
    keepLargeBuffersMapped();
    // Before Qt reads its environment.
    dropUnusableScaleFactors(name);
    prepareDisplay(name, standardErrorOpen);
    leaveOutSilentSessionBus(name);
    // Qt sees the program's name alone, so none of its options reaches the window.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    displayReached();
    toolkit::prepareApplication(main_window::tavrineDesign().iconFiles);
    // The desktop entry's name: Wayland's app id, so the desktop shows the window under its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ALLUMETTES_APP_ID));
    GameSession session(game::programRandomSource(), toolkit::systemBeep());
    session.start();
    return application.exec();
}

}  // namespace app
