#include "reports/ui/ImpRepDeclaracion.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/ErrorImpresion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"
#include "reports/files/ConsultaDeclaracion.h"
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"
#include "reports/files/Reporte.h"
#include "reports/files/ValoresCasilla.h"
#include "reports/pages/Anexos.h"
#include "reports/pages/HojasDeclaracion.h"

#include <QCoreApplication>
#include <optional>

namespace reportes {

namespace {

// The boxes whose counterparts are listed, in the listings' order.
const int kCasillasListado[] = {301, 304, 303, 335, 337};

// The rows of a detail register of the printed declaration.
int cuenta(const QString &columna, const QString &tabla)
{
    core::gsSQL = QStringLiteral("SELECT count(*) as ") + columna + QStringLiteral(" FROM ") + TablaDeclaracion(tabla)
                  + FiltroDeclaracion(false, QStringLiteral("Correl"));
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const int n = rs->EOF_() ? 0 : int(rs->field(columna).toLongLong());
    rs->Close();
    return n;
}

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
    if (fallo) {
        core::MuestraErrorImpresion(fallo->numero, fallo->descripcion, true);
        return false;
    }
    const QStringList &meses = Estado().gsMesesSinFactor;
    if (!meses.isEmpty())
        ui::MsgBox(QStringLiteral("Pagos a cuenta sin factor de actualización: ") + meses.join(QStringLiteral(", "))
                       + QStringLiteral(". Su importe actualizado y el total del anexo de la casilla 128 quedan en "
                                        "blanco."),
                   ui::vbExclamation, core::kTituloAplicacion);
    return true;
}

void GeneraReporteDecl()
{
    EstadoReporte &e = Estado();
    e.giHojaActual = 0;
    e.gsLineaRep.clear();
    e.gsMesesSinFactor.clear();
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
    const int n = cuenta(QStringLiteral("NoDomic"), QStringLiteral("F971NODOMIC"));
    const int r = cuenta(QStringLiteral("NumReg"), QStringLiteral("F971REDUIT"));
    const int v = cuenta(QStringLiteral("NumReg"), QStringLiteral("F971VEHIC"));
    // 13 non-domiciled rows on sheet 4 and 24 on each further one, 50
    // distribution rows and 23 vehicles a sheet, as the sheets break them.
    const int N = n <= 13 ? 0 : (n - 14) / 24 + 1;
    const int R = r / 50 + (r % 50 ? 1 : 0);
    const int V = v / 23 + (v % 23 ? 1 : 0);
    e.gbHayDistUtil = r > 0;
    e.gbHayVehiculos = v > 0;
    double hojas = N + R + V + (core::gbAnexo ? 12 : 5);
    if (core::gbAnexo) {
        for (int casilla : kCasillasListado)
            hojas += CuentaHojasAnexo(casilla);
    }
    e.giHojasDecl = vb::CInt(hojas);
    pCargar();
}

void pCargar()
{
    EstadoReporte &e = Estado();
    try {
        if (hojasDePrueba()) {
            hojasDePrueba()();
        } else {
            pConsulta();
            pHoja1();
            pHoja2();
            pHoja3();
            pHoja4();
            pHoja5();
            if (core::gbAnexo) {
                e.giHojaActual = vb::CInt(double(e.giHojaActual) + 1);
                ImprimePos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, e.giHojaActual);
                // The vehicles may have left the printer in landscape.
                ImprimeLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
                ReporteAnexos1();
                for (const char *anexo : {"317", "328", "417", "128"})
                    ReporteAnexos(QString::fromLatin1(anexo));
                for (int casilla : kCasillasListado) {
                    if (CuentaHojasAnexo(casilla) > 0)
                        ImprimeAnexoCasilla(casilla);
                }
            }
        }
    } catch (const std::exception &ex) {
        // The report file itself could not be written (a full disk): there is no report to
        // go on with, and its error is shown once, by the caller, when the report is dropped.
        if (e.archivo && e.archivo->fallido())
            throw;
        const core::ErrorEjecucion error = core::ErrorDe(ex);
        const bool impresora = error.numero == 482 || error.numero == 484;
        ui::MsgBox((impresora ? QStringLiteral("Error - ") : QString()) + error.descripcion, ui::vbCritical,
                   core::kTituloAplicacion);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace reportes
