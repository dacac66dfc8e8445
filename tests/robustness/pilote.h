#pragma once

// Driving the whole program as a person would, many times over: its windows, their controls, and the
// message boxes that a refused entry opens inside the click.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ui_support.h"

namespace pilote {

// What happens between two actions of a person: paints, and the deletions windows asked for.
inline void laisserTourner() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Top-level widgets alive with that object name, shown or hidden.
inline std::vector<QWidget*> fenetres(const QString& nom) {
    std::vector<QWidget*> trouvees;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom) trouvees.push_back(w);
    return trouvees;
}

inline QWidget* fenetreMontree(const QString& nom) {
    for (QWidget* w : fenetres(nom))
        if (w->isVisible()) return w;
    return nullptr;
}

template <class W>
W* controle(QWidget* fenetre, const char* nom) {
    return fenetre ? fenetre->findChild<W*>(QString::fromLatin1(nom)) : nullptr;
}

inline QString texte(QWidget* boite) { return testsupport::boxText(boite); }

inline void mettreTexte(QWidget* boite, const QString& t) {
    if (auto* ligne = qobject_cast<QLineEdit*>(boite)) ligne->setText(t);
    if (auto* multi = qobject_cast<QTextEdit*>(boite)) multi->setPlainText(t);
}

// One key press per character, surrogate pairs kept whole; QTest::keyClicks keeps Latin-1 only.
inline void taper(QWidget* cible, const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype longueur = t.at(i).isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const QString caractere = t.mid(i, longueur);
        i += longueur - 1;
        const char16_t u = caractere.at(0).unicode();
        Qt::Key touche = Qt::Key_unknown;
        if (u >= u'0' && u <= u'9') touche = static_cast<Qt::Key>(Qt::Key_0 + (u - u'0'));
        if (u >= u'a' && u <= u'z') touche = static_cast<Qt::Key>(Qt::Key_A + (u - u'a'));
        if (u == u' ') touche = Qt::Key_Space;
        if (u == u'\r' || u == u'\n') touche = Qt::Key_Return;
        if (u == u'\t') touche = Qt::Key_Tab;
        if (u == u'\b') touche = Qt::Key_Backspace;
        QTest::sendKeyEvent(QTest::Click, cible, touche, caractere, Qt::NoModifier);
    }
}

// Closes every message box from inside its own modal loop, the way `fermeture` picks, and counts them.
// A box that the chosen way does not close is a fault: it is noted, then closed so the run goes on.
class GardienDesBoites final : public QObject {
  public:
    struct Vue {
        QString titre, texte;
        int boutons = 0;
    };
    enum class Facon { bouton, echap, entree, fermer };

    explicit GardienDesBoites(std::function<Facon()> fermeture) : fermeture_(std::move(fermeture)) {
        qApp->installEventFilter(this);
    }
    ~GardienDesBoites() override { qApp->removeEventFilter(this); }

    int ouvertes = 0;   // boxes shown so far
    Vue derniere;       // what the last one said
    std::string faute;  // empty while every box closed as asked

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Show) return false;
        auto* boite = qobject_cast<QMessageBox*>(objet);
        if (!boite) return false;
        ++ouvertes;
        derniere = {boite->windowTitle(), boite->text(), static_cast<int>(boite->buttons().size())};
        const Facon facon = fermeture_();
        QTimer::singleShot(0, boite, [this, boite, facon] { fermer(boite, facon); });
        return false;
    }

  private:
    void fermer(QMessageBox* boite, Facon facon) {
        switch (facon) {
            case Facon::bouton:
                if (QAbstractButton* ok = boite->button(QMessageBox::Ok))
                    QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Facon::echap:
                QTest::keyClick(boite, Qt::Key_Escape);
                break;
            case Facon::entree:
                QTest::keyClick(boite, Qt::Key_Return);
                break;
            case Facon::fermer:
                boite->close();
                break;
        }
        if (!boite->isVisible()) return;
        static const char* const noms[] = {"its OK button", "Escape", "Return", "its close box"};
        if (faute.empty())
            faute = std::string("a message box did not close on ") + noms[static_cast<int>(facon)];
        boite->done(0);
    }

    std::function<Facon()> fermeture_;
};

// Runs the event loop with `action` as its first event, as the program's own loop would, and returns
// the code the program ended with, or 99 when it did not end within two seconds.
inline int executer(std::function<void()> action) {
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    garde.start(2000);
    QTimer::singleShot(0, std::move(action));
    return QApplication::exec();
}

inline int variable(const char* nom, int parDefaut) {
    const char* valeur = std::getenv(nom);
    return valeur && *valeur ? std::atoi(valeur) : parDefaut;
}

}  // namespace pilote
