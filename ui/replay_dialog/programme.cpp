#include "programme.h"

namespace fenetre {

Programme::~Programme() {
    // Windows still loaded, or waiting for their deferred deletion, when the event loop ends.
    delete tavrine_.data();
    delete rejouer_.data();
}

Tavrine& Programme::ouvrirjeu() {
    tavrine_ = new Tavrine(hasard_);
    tavrine_->onEncore([this] { Encore_Click(); });
    tavrine_->showForm();
    return *tavrine_;
}

void Programme::Encore_Click() {
    if (!rejouer_) rejouer_ = new Rejouer([this](const std::string& nom) { ouvrirjeu().proposerNom(nom); });
    rejouer_->proposer(tavrine_->partie().nom);
    tavrine_->unload();
}

}  // namespace fenetre
