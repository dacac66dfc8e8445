#include <QApplication>

#include "hasard.h"
#include "programme.h"
#include "services.h"
#include "tavrine_design.h"

int main(int argc, char* argv[]) {
    tk::prepareDisplay("allumettes");
    QApplication application(argc, argv);
    tk::prepareApplication(fenetre::tavrineDesign().iconFiles);
    // The desktop entry's name: Wayland's app id, so the desktop shows the window under its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ALLUMETTES_APP_ID));
    fenetre::Programme programme(jeu::hasardDuProgramme());
    programme.demarrer();
    return application.exec();
}
