// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare reference: the window alone.
#include "reference_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    useReferenceStyle();
    ReferenceWindow reference(QStringLiteral("Reference"));
    reference.window.show();
    return QApplication::exec();
}
