#pragma once
// The identification answers that let the gate of the other tabs pass, answered as the user does:
// the ITF question, and the Amazon questions of a stored declaration that has none (a new
// declaration's opening answers them "No").

#include "declaration/form/Frm869.h"
#include "platform/ui/OpcionPar.h"

inline void respondeIdentificacion(Frm869 &f)
{
    f.OptITF->selecciona(0);
    if (!f.OptLeyAmazonia->respondida() && !f.OptUbicAmazonia->respondida()) {
        f.OptLeyAmazonia->selecciona(0);
        f.OptUbicAmazonia->selecciona(0);
    }
}
