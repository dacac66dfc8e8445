#pragma once

#include "form.h"

namespace fenetre {

// What a screen reader calls each text box and picture of the main window; its buttons and its label
// are read by their captions.
const tk::AccessibleNames& tavrineAccessibleNames();

}  // namespace fenetre
