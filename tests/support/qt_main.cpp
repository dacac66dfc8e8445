// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// One QApplication for the whole test program, on the offscreen platform unless told otherwise, set up as
// the program sets up its own. Each window of the game brings its own icon, so none is given here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "toolkit/services.h"

namespace {

QtMessageHandler passOn = nullptr;

// The offscreen platform says, each time a window is raised or sized, that it cannot do it: thousands of
// lines in a run, burying the others. Both come in Qt's "default" logging category, with every warning
// that has no category of its own, so a logging rule would silence those too: these two texts alone are
// dropped, and everything else passes on.
void withoutOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("This plugin does not support raise()") ||
         message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    passOn(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    passOn = qInstallMessageHandler(withoutOffscreenNotices);
    QApplication application(argc, argv);
    toolkit::prepareApplication({});
    return RUN_ALL_TESTS();
}
