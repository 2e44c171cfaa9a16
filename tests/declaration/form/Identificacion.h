#pragma once
// The identification answers that let the gate of the other tabs pass, answered as the user does.

#include "declaration/form/Frm869.h"
#include "declaration/form/OpcionPar.h"

inline void respondeIdentificacion(Frm869 &f)
{
    f.OptITF->selecciona(0);
    f.OptLeyAmazonia->selecciona(0);
    f.OptUbicAmazonia->selecciona(0);
}
