/*
 * Rules of the retention import on profit distribution. ValidaLinea checks type, document,
 * agreement date (field 7), payment date (field 9) and taxable base (field 8). InsertaRegistro
 * writes the record to TMPF971REDUIT with the retained amount computed from the rate Prepara
 * loads. Keys combine type, number and both dates as yyyymmdd, so the record's text key and the
 * stored row's formatted dates compare equal.
 */
#include "registers/ReglasRetencion.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "registers/ReglasDetalle.h"

namespace registros {

namespace {

// yyyymmdd read as day/month/year: a real calendar day or nothing.
QDate fecha(const QString &campo)
{
    // Example: "20040315" becomes "15/03/2004", the form ValidaFecha and CDate read. A text too
    // short leaves empty parts, and such a date fails.
    const QString texto = vb::Mid(campo, 7, 2) + u'/' + vb::Mid(campo, 5, 2) + u'/' + vb::Mid(campo, 1, 4);
    if (!core::goUtil->ValidaFecha(texto, QStringLiteral("01/01/0100"), QStringLiteral("31/12/9999")))
        return QDate();
    return vb::CDate(texto);
}

} // namespace

QString ReglasRetencion::archivo() const
{
    return QStringLiteral("0971") + ruc() + QStringLiteral("RETENC41.TXT");
}

FormatoReporte ReglasRetencion::formato() const
{
    return {{QStringLiteral("<!font!>Courier New<!/font!>"), QStringLiteral("<!nHojas!>1<!/nHojas!>"),
             QStringLiteral("<!fontsize!>8<!/fontsize!>"), QStringLiteral("<!bold!>")},
            QStringLiteral("ERRORES AL IMPORTAR DETALLE DE RETENCION - DISTRIBUCION DE UTILIDADES (4.1%)")};
}

void ReglasRetencion::Prepara()
{
    // Must run before any InsertaRegistro: the rate multiplies every taxable base.
    cTasaRetencion = BuscaTasaRetencion();
}

void ReglasRetencion::ValidaLinea(const QStringList &f, Veredicto &v)
{
    const double tipo = valorTipo(f[0]);
    if (f[0].isEmpty())
        v.falla(QStringLiteral("El tipo de documento está en blanco"));
    else if (!core::ExisteTipoDoc(vb::CStr(tipo), 88) || tipo == kValorConsolidado)
        v.falla(QStringLiteral("El tipo de documento no es válido."));
    // The document rules run even when the type is blank. A blank type counts as 0 and is held to
    // the name-kind rules of type 0.
    validaDocumento(f, tipo, v);

    if (f[7].isEmpty())
        v.falla(QStringLiteral("Debe registar la fecha de Acuerdo."));
    else if (!fecha(f[7]).isValid())
        v.falla(QStringLiteral("La fecha de Acuerdo no es válida."));
    else if (vb::Left(f[7], 4) > core::gsPeriodo)
        v.falla(QStringLiteral("El año de la fecha de Acuerdo no es válida."));

    if (f[9].isEmpty())
        v.falla(QStringLiteral("Debe registar la fecha de Pago."));
    else if (!fecha(f[9]).isValid())
        v.falla(QStringLiteral("La fecha de Pago no es válida."));
    else if (vb::Left(f[9], 4) < core::gsPeriodo || vb::Val(vb::Left(f[9], 4)) > vb::Val(core::gsPeriodo) + 1)
        v.falla(QStringLiteral("El año de la fecha de Pago no es válida."));
    else if (vb::Left(f[9], 8) > QLatin1String("20050407"))
        v.falla(QStringLiteral("La fecha de Pago no puede ser mayor a 07/04/2005."));

    if (f[8].isEmpty()) {
        v.falla(QStringLiteral("Debe registar la Base Imponible.") + kNumerico);
    } else if (!core::goUtil->ValidaNumerico(f[8], 0, 0, 0)) {
        v.falla(QStringLiteral("La Base Imponible debe ser") + kNumerico);
    } else if (vb::Val(f[8]) <= 0) {
        v.falla(QStringLiteral("La Base Imponible debe ser mayor a 0."));
    }
    // Checked apart from the chain above, so an over-long base can add a second finding to an
    // earlier one.
    if (f[8].size() > 12)
        v.falla(QStringLiteral("La Base Imponible debe ser") + kNumerico);

    marcaExistencia(clave(f), v);
}

QString ReglasRetencion::clave(const QStringList &f)
{
    // Example: type "6", number "abc", dates "20040101" and "20050301" give
    // "6|ABC|20040101|20050301". This is the form IniciaCorrida builds from the stored dates.
    return claveTipo(valorTipo(f[0])) + u'|' + pliega(f[1]) + u'|' + vb::Left(f[7], 8) + u'|'
           + vb::Left(f[9], 8);
}

void ReglasRetencion::IniciaCorrida()
{
    cargaClaves(QStringLiteral("SELECT tipo_doc, nro_doc, format(fec_dist_div,'yyyymmdd') AS acuerdo, "
                               "format(fec_pago,'yyyymmdd') AS pago FROM TMPF971REDUIT")
                    + FiltroDeclaracion(ruc()),
                [](const db::Recordset &rs) {
                    return claveTipo(rs.field(0).toDouble()) + u'|' + pliega(rs.field(1).toString()) + u'|'
                           + rs.field(2).toString() + u'|' + rs.field(3).toString();
                });
}

QString ReglasRetencion::sqlClave(const QStringList &f) const
{
    // semana is 0 in every row: naming it lets the lookup use the whole key.
    return FiltroDeclaracion(ruc()) + QStringLiteral(" AND semana=0") + QStringLiteral(" AND tipo_doc=")
           + vb::CStr(valorTipo(f[0])) + QStringLiteral(" AND nro_doc='") + db::sqlEscape(f[1]) + QStringLiteral("'")
           + QStringLiteral(" AND format(fec_dist_div,'yyyymmdd')='") + db::sqlEscape(vb::Left(f[7], 8))
           + QStringLiteral("'") + QStringLiteral(" AND format(fec_pago,'yyyymmdd')='")
           + db::sqlEscape(vb::Left(f[9], 8)) + QStringLiteral("'");
}

void ReglasRetencion::InsertaRegistro(const QStringList &f, bool nueva)
{
    const double tipo = valorTipo(f[0]);
    const Fila fila = filaParaEscribir(QStringLiteral("TMPF971REDUIT"), nueva, sqlClave(f));
    db::Recordset &rs = fila.rs;
    // The dates belong to the key, so an edited row keeps those it has; only a new row gets them
    // written.
    if (fila.agregada) {
        rs.setField(QStringLiteral("Tipo_doc"), int(tipo));
        rs.setField(QStringLiteral("nro_doc"), f[1]);
        rs.setField(QStringLiteral("fec_dist_div"), fecha(f[7]));
        rs.setField(QStringLiteral("fec_pago"), fecha(f[9]));
    }
    escribeNombre(rs, f, tipo);
    rs.setField(QStringLiteral("mto_imp_base"), f[8]);
    // Example with base "1000" and rate 0.041: "41" is stored. The product goes through CStr as
    // text, without rounding.
    rs.setField(QStringLiteral("mto_retenc"), vb::CStr(vb::Val(f[8]) * cTasaRetencion.toDouble()));
    rs.setField(QStringLiteral("cNumero"), QStringLiteral("000000"));
    rs.Update();
    // Adds the key so that a repeat of the same record later in the file updates this row instead
    // of adding another.
    agregaClave(clave(f));
}

} // namespace registros
