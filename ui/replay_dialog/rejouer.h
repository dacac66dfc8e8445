#pragma once

#include <functional>
#include <string>

#include "form.h"

namespace fenetre {

// "Veux-tu rejouer ?": OUI hands the name on to a fresh game, NON ends the program.
class Rejouer final : public tk::Form {
public:
    using Ouvrirjeu = std::function<void(const std::string& nom)>;
    explicit Rejouer(Ouvrirjeu ouvrirjeu);

    // Shown when a game is over, with the name of the player who played it.
    void proposer(const std::string& nom);

private:
    void oui_Click();
    void non_Click();

    Ouvrirjeu ouvrirjeu_;
    std::string nomsaisi;
    tk::TextBox& nj;
};

}  // namespace fenetre
