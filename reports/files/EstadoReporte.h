#pragma once
// The report writers' state: one object for the whole run, shared by the
// writers, the report start and end, the declaration report and its sheets.
// Counters are 16-bit as the writers keep them: a step past 32767 raises
// vb::RuntimeError 6.

#include <QString>
#include <QStringList>
#include <array>

namespace reportes {

class Reporte;

struct EstadoReporte {
    // The text report of ImprimeLinea.
    qint16 giPaginaRep = 0;   // its page; tags are written only while it is at most 1
    qint16 giLineasHoja = 0;  // lines written on its page
    qint16 giPosYRep = 0;     // y of its last text line
    qint16 giAnchoRep = 0;    // its width in characters: chooses the lines a page
    qint16 giHojaActual = 0;  // sheet being written
    QString gsMargenRep;      // left margin of its text lines
    // Working texts of its page header.
    QString gsLineaRep, gsTituloRep, gsFechaRep, gsHoraRep, gsPaginaTexto;
    double gdHojasTexto = 0;

    // The declaration report's page estimate and what the sheets need to know of it.
    qint16 giHojasDecl = 0;
    QString gsTotalHojas;
    bool gbHayDistUtil = false;
    bool gbHayVehiculos = false;

    // The printed declaration's box values, loaded by pConsulta (ValoresCasilla.h):
    // box n as stored in gaValCasilla[n], 1 to 899 (element 0 unused).
    std::array<QString, 900> gaValCasilla;
    QString gsTelefono;  // box 28
    QString gsNOrdenR;   // box 5: "1" when the declaration rectifies another
    QString gsCasilla802, gsCasilla803, gsCasilla804, gsCasilla807, gsCasilla809, gsCasilla810,
        gsCasilla811, gsCasilla814, gsCasilla815, gsCasilla821, gsCasilla860, gsCasilla878;
    // A partner's name kept in boxes n and n + 1, joined; one blank when neither has a row.
    QString gsCasilla510 = QStringLiteral(" "), gsCasilla512 = QStringLiteral(" "), gsCasilla514 = QStringLiteral(" "),
            gsCasilla516 = QStringLiteral(" "), gsCasilla518 = QStringLiteral(" ");
    QString gsNroOrden;  // NORDEN of a sent declaration
    QString gsCodBanco;  // the header's bank code of a cheque payment (fCargaPago)
    QString gsNroCheque; // and its cheque number

    // The box-128 annex: each month's factor in ten-thousandths (slots 1 to 15), and the months
    // whose row has no factor, said once the report is written.
    std::array<qint64, 16> gaFactorPago{};
    QStringList gsMesesSinFactor;

    // The report being written; null between reports.
    Reporte *archivo = nullptr;
};

EstadoReporte &Estado();

} // namespace reportes
