// The least a Qt window costs: what the game's start-up is compared with.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    tk::FirstFrameProbe::installIfAsked();
    QWidget fenetre;
    fenetre.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    // The game's main window: 743 by 465 pixels at (454, 178).
    fenetre.setGeometry(454, 178, 743, 465);
    fenetre.setFixedSize(743, 465);
    QPushButton bouton(QStringLiteral("Validation"), &fenetre);
    bouton.setGeometry(424, 8, 89, 25);
    fenetre.show();
    return QApplication::exec();
}
