#include "reports/ui/ImpRepDeclaracion.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/ErrorImpresion.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"
#include "reports/files/Reporte.h"
#include "reports/files/ValoresCasilla.h"
#include "reports/pages/HojasDeclaracion.h"

#include <QCoreApplication>
#include <optional>

namespace reportes {

namespace {

std::function<void()> &hojasDePrueba()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void setHojasDePrueba(std::function<void()> hojas)
{
    hojasDePrueba() = std::move(hojas);
}

bool ImprimeDeclaracion()
{
    // A failure must not leave the last report's total behind.
    core::giTotPaginas = 1;
    Estado().giAnchoRep = 104;
    std::optional<core::ErrorEjecucion> fallo;
    {
        const ui::Hourglass reloj;
        try {
            GeneraReporteDecl();
        } catch (const std::exception &e) {
            fallo = core::ErrorDe(e);
        }
    }
    // The report was abandoned on the way out: no file, no row; the pointer is an arrow again.
    if (fallo)
        core::MuestraErrorImpresion(fallo->numero, fallo->descripcion, true);
    return !fallo;
}

void GeneraReporteDecl()
{
    EstadoReporte &e = Estado();
    e.giHojaActual = 0;
    e.gsLineaRep.clear();
    Reporte reporte(core::gsCodReporte, 6, core::Trim(core::gsRuc));
    e.giPaginaRep = 0;
    e.giLineasHoja = 0;
    e.giPaginaRep = 1;
    e.gsMargenRep = QStringLiteral("  ");
    ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    CuentaHojasDecl();
    e.gsTotalHojas = QString::number(e.giHojasDecl);
    if (e.giHojasDecl > 1) {
        ImprimeLinea(QStringLiteral("<!nHojas!>") + e.gsTotalHojas + QStringLiteral("<!/nHojas!>"));
    } else {
        ImprimeLinea(QStringLiteral("<!nHojas!>1<!/nHojas!>"));
        e.gsTotalHojas = QStringLiteral("1");
    }
    ImprimeLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
    e.giHojaActual = e.giHojasDecl;
    const int total = qMax<int>(1, e.giHojasDecl);
    reporte.Termina();
    core::giTotPaginas = total;
    QCoreApplication::processEvents();
}

void CuentaHojasDecl()
{
    EstadoReporte &e = Estado();
    // The counts of the detail registers and of the annex listings join here.
    e.gbHayDistUtil = false;
    e.gbHayVehiculos = false;
    // Sheets 0 to 3 for now: the detail sheets and the annexes add theirs as they come.
    e.giHojasDecl = 4;
    pCargar();
}

void pCargar()
{
    try {
        if (hojasDePrueba()) {
            hojasDePrueba()();
        } else {
            pConsulta();
            pHoja1();
            pHoja2();
            pHoja3();
            pHoja4();
        }
        // Then the detail sheets from sheet 4, and with annexes a new sheet in
        // portrait followed by the annexes of boxes 103, 105 and 108, 317, 328,
        // 417 and 128, and the per-box listings of 301, 304, 303, 335 and 337.
    } catch (const std::exception &ex) {
        const core::ErrorEjecucion error = core::ErrorDe(ex);
        const bool impresora = error.numero == 482 || error.numero == 484;
        ui::MsgBox((impresora ? QStringLiteral("Error - ") : QString()) + error.descripcion, ui::vbCritical);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace reportes
