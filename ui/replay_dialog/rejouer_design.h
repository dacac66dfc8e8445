#pragma once

#include "design.h"

namespace fenetre {

// The replay dialog as it is loaded: pink, five controls, hidden.
const tk::FormDesign& rejouerDesign();

}  // namespace fenetre
