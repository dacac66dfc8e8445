#include <QApplication>

#include "hasard.h"
#include "programme.h"
#include "services.h"
#include "tavrine_design.h"

int main(int argc, char* argv[]) {
    tk::prepareDisplay("allumettes");
    QApplication application(argc, argv);
    tk::prepareApplication(fenetre::tavrineDesign().iconFiles);
    fenetre::Programme programme(jeu::hasardDuProgramme());
    programme.demarrer();
    return application.exec();
}
