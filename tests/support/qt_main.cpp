// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// One QApplication for the whole test program, on the offscreen platform unless told otherwise, set up as
// the program sets up its own. Each window of the game brings its own icon, so none is given here.
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/services.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    toolkit::prepareApplication({});
    return RUN_ALL_TESTS();
}
