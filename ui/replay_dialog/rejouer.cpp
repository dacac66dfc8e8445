#include "rejouer.h"

#include "rejouer_accessible.h"
#include "rejouer_design.h"

namespace fenetre {

Rejouer::Rejouer(Ouvrirjeu ouvrirjeu)
    : tk::Form(rejouerDesign()), ouvrirjeu_(std::move(ouvrirjeu)), nj(textBox("nj")) {
    button("oui").onClick([this] { oui_Click(); });
    button("non").onClick([this] { non_Click(); });
    nameForAccessibility(rejouerAccessibleNames());
}

void Rejouer::proposer(const std::string& nom) {
    showForm();
    nj.setText(nom);
}

void Rejouer::oui_Click() {
    nomsaisi = nj.text();
    ouvrirjeu_(nomsaisi);
    hideForm();
}

void Rejouer::non_Click() { unload(); }

}  // namespace fenetre
