#pragma once

#include "form.h"

namespace fenetre {

// What a screen reader calls the replay dialog's text box; its buttons and labels are read by their captions.
const tk::AccessibleNames& rejouerAccessibleNames();

}  // namespace fenetre
