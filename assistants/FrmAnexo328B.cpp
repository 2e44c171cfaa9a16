/*
 * Describes the accumulated-depreciation grid to ResumenMovimiento as one static Diseno and binds
 * each named column to the references the header exposes. The base constructor builds the grid
 * from that description, and each reference is then looked up by control name through columna, so
 * every name used here must appear in the Diseno's column list or construction throws. Form_Load
 * greys the period's charge totals before the base loads the stored rows.
 */
#include "assistants/FrmAnexo328B.h"

#include "assistants/CampoMonto.h"
#include "platform/ui/BackColor.h"

namespace {

using D = ResumenMovimiento;

// Exists only to hold diseno(); deriving from D gives it access to the protected Diseno, Tipo and
// Enter types.
struct Diseno328 : D {
    static const Diseno &diseno()
    {
        // Built once on first call and kept for the program's life, which matters because the base
        // keeps only a reference to it in m_diseno. Enter on TxtCarDPIncMayorVal, the last column
        // of block 0, scrolls to the right half; on TxtRetVentas, the last column, it moves to the
        // next class row.
        static const Diseno d = {
            "328",
            "428",
            "F971MOVDA_IME",
            {555, 556, 557, 558, 559, 594, 595, 596, 597},
            {
                {"TxtSaldoIni", "saldoini", Tipo::Monto, 75, 1215, 16, "SALDOS INICIALES al 01/01/2004", 0, 0, true},
                {"TxtDeprec", "Deprec", Tipo::Porcentaje, 1290, 735, 18, "%\nDEPRE CIACION", 0, 0, false},
                {"TxtCarDPSaldoIni", "CarDPSaldoIni", Tipo::Cargo, 2025, 1215, 19, "De Saldos Iniciales", 1, 0, true},
                {"TxtCarDPCompMej", "CarDPCompMej", Tipo::Cargo, 3240, 1335, 13, "Compras, mejoras y aportes", 2, 0,
                 false},
                {"TxtCarDPCosto", "CarDPCosto", Tipo::Cargo, 4560, 1215, 21, "Costo", 3, 0, false},
                {"TxtCarDPIncMayorVal", "CarDPIncMayorVal", Tipo::Cargo, 5760, 1215, 1, "Incremento por el mayor valor",
                 3, 0, false, Enter::Derecha},
                {"TxtCarDPIncRevVol", "CarDPIncRevVol", Tipo::Cargo, 6960, 1335, 2,
                 "Incremento por Revaluación Voluntaria", 2, 1, false},
                {"TxtCarDPOtras", "CarDPOtras", Tipo::Cargo, 8280, 1335, 27, "Otras", 2, 1, false},
                {"TxtCarDPTotCarPer", "CarDPTotCarPer", Tipo::TotalCargos, 9600, 1335, 28, "TOTAL CARGOS DEL PERIODO",
                 1, 1, true},
                {"TxtRetVentas", "RetVentas", Tipo::Retiro, 10935, 1335, 14, "RETIRO POR VENTAS Y OTROS", 0, 1, false,
                 Enter::SiguienteFila},
            },
            {
                {17, "CARGO POR DEPRECIACION DEL PERIODO", "TxtCarDPSaldoIni", "TxtCarDPTotCarPer", 0},
                {12, "ADICIONES", "TxtCarDPCompMej", "TxtCarDPOtras", 1},
                {20, "Reorganización de sociedades", "TxtCarDPCosto", "TxtCarDPIncMayorVal", 2},
            },
            15,
            12255,
            "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y  EQUIPO",
            "DEPRECIACION ACUMULADA DE INMUEBLES,\nMAQUINARIA Y  EQUIPO",
            "CLASE DE ACTIVO    FIJO",
            "Valor histórico al 31 de diciembre de 2004",
            "Valor ajustado al 31 de diciembre de 2004",
            570,
            760,
            2115,
            13680,
            5175,
            300,
            500,
            {1560, 1830, 2370, 3030, 3300, 3570, 3840, 4110, 4380},
            4770,
            {120, 400, 680, 960},
            true,
        };
        return d;
    }
};

} // namespace

// The references are taken after the base constructor has filled m_columnas; a name absent from
// the Diseno makes columna throw std::logic_error.
FrmAnexo328B::FrmAnexo328B(QWidget *parent)
    : ResumenMovimiento(parent, Diseno328::diseno()), TxtSaldoIni(columna("TxtSaldoIni")),
      TxtDeprec(columna("TxtDeprec")), TxtCarDPSaldoIni(columna("TxtCarDPSaldoIni")),
      TxtCarDPCompMej(columna("TxtCarDPCompMej")), TxtCarDPCosto(columna("TxtCarDPCosto")),
      TxtCarDPIncMayorVal(columna("TxtCarDPIncMayorVal")), TxtCarDPIncRevVol(columna("TxtCarDPIncRevVol")),
      TxtCarDPOtras(columna("TxtCarDPOtras")), TxtCarDPTotCarPer(columna("TxtCarDPTotCarPer")),
      TxtRetVentas(columna("TxtRetVentas"))
{
}

void FrmAnexo328B::Form_Load()
{
    // Greyed before the base Form_Load, which in historical mode then locks every column, this one
    // included.
    ActivarCasillas(false);
    ResumenMovimiento::Form_Load();
}

void FrmAnexo328B::ActivarCasillas(bool bActiva)
{
    // Only the TotalCargos column is recoloured; its values come from CalcularTotCarPer.
    for (auto &[fila, campo] : TxtCarDPTotCarPer)
        ui::setBackColor(campo, bActiva ? QColor(Qt::white) : ui::buttonFaceColor());
}
