#include "declaration/calc/Motor.h"

#include "declaration/form/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

namespace {

// The exclusive pairs: the other box of the pair, 0 when the box has none.
int pareja(int n)
{
    switch (n) {
    case 211: return 212;
    case 212: return 211;
    case 352: return 353;
    case 353: return 352;
    case 354: return 355;
    case 355: return 354;
    case 452: return 453;
    case 453: return 452;
    case 454: return 455;
    case 455: return 454;
    case 481: return 483;
    case 483: return 481;
    default: return 0;
    }
}

} // namespace

void Motor::TxtValor_Change(int Index)
{
    Frm869 &f = m_frm;
    if (const int otra = pareja(Index))
        f.pTemCasillas(Index, otra);
    if (Index >= 250 && Index <= 254) {
        for (int k = 0; k < 5; ++k)
            f.setBoxMaxLength(250 + k, int(vb::Val(vb::Mid(f.CmbTipDoc(k)->currentText(), 68, 2))));
        if (f.boxMaxLength(Index) == 0)
            f.setBoxMaxLength(Index, 8);
    }
    if (!f.bCargando)
        f.AlgunCambio = true;
}

void Motor::Calcular113()
{
    // The tax from the regime comes with the engine's formulas.
}

void Motor::Calcular505_138y139()
{
    // The credits' balance comes with the engine's formulas.
}

} // namespace declaracion
