#pragma once

#include "design.h"

namespace fenetre {

// The main window as it is loaded: every control at its place, five of them shown.
const tk::FormDesign& tavrineDesign();

}  // namespace fenetre
