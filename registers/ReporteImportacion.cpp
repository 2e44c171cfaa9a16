/*
 * Writes an import's error report one text line at a time. The constructor prints the first
 * header. InsertaLineaRep places each line and turns the page once its counter passes 50. Hallazgo
 * pads a finding into its columns, and Termina returns what the report writer's Termina returns.
 * CabeceraRep also writes through InsertaLineaRep, so header lines use up the same page lines as
 * findings.
 */
#include "registers/ReporteImportacion.h"

#include "core/data/Globales.h"
#include "platform/vb/Runtime.h"
#include "reports/files/Escritores.h"

namespace registros {

namespace {

constexpr int kLineasPagina = 50;
const QString kMargen = QStringLiteral("     ");

} // namespace

ReporteImportacion::ReporteImportacion(const FormatoReporte &formato, const QString &ruc)
    : m_formato(formato), m_ruc(ruc), m_reporte(QStringLiteral("RPJ017"), 6, ruc)
{
    // The header prints one more than the number it reads, so "0000" gives "Pag . 1".
    CabeceraRep(QStringLiteral("0000"));
}

void ReporteImportacion::CabeceraRep(const QString &pagina)
{
    for (const QString &etiqueta : m_formato.etiquetas)
        reportes::ImprimeLinea(etiqueta);
    const QDateTime ahora = vb::Now();
    // Val of "0001" after the first turn gives 1, so the second sheet prints "Pag . 2".
    InsertaLineaRep(vb::Format(ahora, QStringLiteral("dd/mm/yyyy")) + vb::Space(90) + QStringLiteral("Pag . ")
                    + QString::number(int(vb::Val(pagina)) + 1));
    InsertaLineaRep(vb::Format(ahora, QStringLiteral("hh:mm:ss")));
    InsertaLineaRep(vb::Space(10) + m_formato.titulo);
    InsertaLineaRep(QStringLiteral("RUC :") + m_ruc);
    InsertaLineaRep(QString());
    InsertaLineaRep(QStringLiteral("Tipo Documento   Numero Documento    Descripcion Error"));
    InsertaLineaRep(vb::String(14, u'-') + vb::Space(3) + vb::String(17, u'-') + vb::Space(3) + vb::String(77, u'-'));
    reportes::ImprimeLinea(QStringLiteral("<!/bold!>"));
}

void ReporteImportacion::InsertaLineaRep(const QString &sLinea)
{
    reportes::ImprimePos(100, 700 + 270 * m_linea, kMargen + sLinea, false, 8, m_pagina);
    ++m_linea;
    if (m_linea > kLineasPagina) {
        reportes::ImprimePos(100, 700 + 270 * m_linea, QStringLiteral("pNuevaHoja"), false, 8, m_pagina);
        ++m_pagina;
        m_linea = 1;
        CabeceraRep(vb::Format(double(m_pagina), QStringLiteral("0000")));
    }
}

void ReporteImportacion::Hallazgo(const QString &campo1, const QString &campo2, const QString &mensaje)
{
    // InsertaLineaRep adds its own margin as well, so a finding starts ten blanks in.
    InsertaLineaRep(kMargen + core::goUtil->RellenaTexto(campo1, 12) + core::goUtil->RellenaTexto(campo2, 20) + mensaje);
}

QString ReporteImportacion::Termina()
{
    return m_reporte.Termina();
}

} // namespace registros
