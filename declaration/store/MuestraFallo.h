#pragma once
// The declaration form's failures are shown as every form's (core/ui/MuestraFallo.h).

#include "core/ui/MuestraFallo.h"

namespace declaracion {

using core::MuestraFallo;

} // namespace declaracion
