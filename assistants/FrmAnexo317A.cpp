/*
 * Describes the fixed-asset movement summary as one Diseno table for ResumenMovimiento, then binds
 * nine named columns to what the base class builds from it. The table lists each column's control
 * name, stored field, kind (amount or withdrawal), left edge, width, heading and Enter behaviour.
 * It then gives three headings, each spanning columns by naming its first and last, followed by
 * the form's texts and measures.
 */
#include "assistants/FrmAnexo317A.h"

namespace {

using D = ResumenMovimiento;

// Deriving from ResumenMovimiento lets the table use its nested Diseno, Tipo and Enter names
// unqualified.
struct Diseno317 : D {
    static const Diseno &diseno()
    {
        // A function-local static is built once, on the first call, and the returned reference
        // stays valid for the program's life.
        static const Diseno d = {
            "317",
            "417",
            "F971MOV_IME",
            {318, 319, 321, 322, 323, 324, 395, 396, 397},
            {
                {"TxtSaldoIni", "saldoini", Tipo::Monto, 75, 1335, 16, "SALDOS INICIALES al  01/01/2004", 0, 0, true},
                {"TxtAdiCompMej", "AdiCompMej", Tipo::Monto, 1410, 1335, 18, "Compras y mejoras", 1, 0, false},
                {"TxtAdiAportes", "AdiAportes", Tipo::Monto, 2745, 1335, 19, "Aportes", 1, 0, false},
                {"TxtAdiCosto", "AdiCosto", Tipo::Monto, 4080, 1335, 21, "Costo", 2, 0, false},
                {"TxtAdiIncMayorVal", "AdiIncMayorVal", Tipo::Monto, 5400, 1335, 1, "Incremento por el mayor valor", 2,
                 0, false, Enter::Derecha},
                {"TxtAdiIncRevVol", "AdiIncRevVol", Tipo::Monto, 6720, 1335, 2,
                 "Incremento por Revaluación Voluntaria", 1, 1, false},
                {"TxtAdiOtras", "AdiOtras", Tipo::Monto, 8040, 1215, 24, "Otras", 1, 1, false},
                {"TxtRetVentas", "RetVentas", Tipo::Retiro, 9240, 1335, 26, "Ventas", 1, 1, false},
                {"TxtRetOtros", "RetOtros", Tipo::Retiro, 10560, 1335, 27, "Otros", 1, 1, false,
                 Enter::SiguienteFila},
            },
            {
                {17, "ADICIONES", "TxtAdiCompMej", "TxtAdiOtras", 0},
                {20, "Reorganización de sociedades", "TxtAdiCosto", "TxtAdiIncMayorVal", 1},
                {25, "RETIROS", "TxtRetVentas", "TxtRetOtros", 0},
            },
            28,
            11895,
            "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO",
            "       INMUEBLES, MAQUINARIA Y  EQUIPO",
            "CLASE DE ACTIVO  FIJO",
            "Valor histórico al 31 de diciembre de 2004",
            "Valor ajustado al 31 de diciembre de 2004",
            615,
            840,
            2120,
            13305,
            4935,
            330,
            330,
            {1320, 1590, 2130, 2790, 3060, 3330, 3600, 3870, 4140},
            4530,
            {120, 420, 720, 1020},
            false,
        };
        return d;
    }
};

} // namespace

// The base class is built from the table before the members, so each columna call looks up a name
// the table lists; the nine names passed match its control names.
FrmAnexo317A::FrmAnexo317A(QWidget *parent)
    : ResumenMovimiento(parent, Diseno317::diseno()), TxtSaldoIni(columna("TxtSaldoIni")),
      TxtAdiCompMej(columna("TxtAdiCompMej")), TxtAdiAportes(columna("TxtAdiAportes")),
      TxtAdiCosto(columna("TxtAdiCosto")), TxtAdiIncMayorVal(columna("TxtAdiIncMayorVal")),
      TxtAdiIncRevVol(columna("TxtAdiIncRevVol")), TxtAdiOtras(columna("TxtAdiOtras")),
      TxtRetVentas(columna("TxtRetVentas")), TxtRetOtros(columna("TxtRetOtros"))
{
}
