#pragma once

#include <QPointer>

#include "hasard.h"
#include "rejouer.h"
#include "tavrine.h"

namespace fenetre {

// The run of the program: the main window of the current game, and the replay dialog once a game is over.
class Programme {
public:
    explicit Programme(jeu::Hasard& hasard) : hasard_(hasard) {}
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // Loads and shows the first main window.
    void demarrer() { ouvrirjeu(); }

    Tavrine* tavrine() const { return tavrine_; }
    Rejouer* rejouer() const { return rejouer_; }

private:
    Tavrine& ouvrirjeu();
    void Encore_Click();

    jeu::Hasard& hasard_;
    QPointer<Tavrine> tavrine_;
    QPointer<Rejouer> rejouer_;
};

}  // namespace fenetre
