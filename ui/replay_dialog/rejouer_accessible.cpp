#include "rejouer_accessible.h"

namespace fenetre {

const tk::AccessibleNames& rejouerAccessibleNames() {
    static const tk::AccessibleNames names{
        {"nj", "Nom du joueur"},
    };
    return names;
}

}  // namespace fenetre
