/*
 * Rules of the financial-statement box import: ValidaLinea checks a line's type, document, balance
 * and the 3-UIT floor, and InsertaRegistro writes it to TMPF971CASEF. Prepara must run first so
 * sUIT holds the year's UIT. IniciaCorrida loads the keys already stored for this box, and each
 * inserted record adds its own key. A later line of the same file with the same key is therefore
 * reported as an update, not as new.
 */
#include "registers/ReglasCasilla.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "registers/ReglasDetalle.h"

namespace registros {

QString ReglasCasilla::archivo() const
{
    return QStringLiteral("0971") + ruc() + m_casilla + QStringLiteral(".TXT");
}

FormatoReporte ReglasCasilla::formato() const
{
    return {{QStringLiteral("<!font!>Courier New<!/font!>"), QStringLiteral("<!fontsize!>8<!/fontsize!>"),
             QStringLiteral("<!bold!>")},
            QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA ") + m_casilla};
}

void ReglasCasilla::Prepara()
{
    sUIT = QStringLiteral("0");
    // CargaUIT returns "" when no UIT row exists. The 3-UIT check then reads that as 0, so any
    // positive balance passes.
    sUIT = CargaUIT();
}

void ReglasCasilla::ValidaLinea(const QStringList &f, Veredicto &v)
{
    const double tipo = valorTipo(f[0]);
    if (f[0].isEmpty()) {
        v.falla(QStringLiteral("El tipo de documento está en blanco"));
    } else {
        if (!core::ExisteTipoDoc(vb::CStr(tipo), 88))
            v.falla(QStringLiteral("El tipo de documento no es válido."));
        // The consolidated type skips every document and name rule, since its number and name are
        // fixed by numero() and InsertaRegistro.
        if (tipo != kValorConsolidado)
            validaDocumento(f, tipo, v);
    }

    if (f[7].isEmpty())
        v.falla(QStringLiteral("Debe registar el Saldo.") + kNumerico);
    else if (!core::goUtil->ValidaNumerico(f[7], 0, 0, 0) || f[7].size() > 12)
        v.falla(QStringLiteral("El Saldo debe ser") + kNumerico);
    // This runs whenever the balance is present, even if it already failed as a number, so one
    // line can get two balance findings. Example with sUIT "3200": a balance of "9600" fails and
    // "9601" passes.
    if (!f[7].isEmpty() && tipo != kValorConsolidado && !(vb::Val(f[7]) > 3 * vb::Val(sUIT)))
        v.falla(QStringLiteral("El Saldo debe ser Mayor a 3 UIT"));

    marcaExistencia(clave(f), v);
}

QString ReglasCasilla::numero(const QStringList &f)
{
    // The type is compared by value, so "99" and "099" both get the fixed number whatever field 1
    // holds.
    return valorTipo(f[0]) == kValorConsolidado ? kNumeroConsolidado : f[1];
}

QString ReglasCasilla::clave(const QStringList &f)
{
    // Example: type "06" with number "abc1" gives "6|ABC1". This matches the stored row of type 6
    // read in IniciaCorrida.
    return claveTipo(valorTipo(f[0])) + u'|' + pliega(numero(f));
}

void ReglasCasilla::IniciaCorrida()
{
    // Only the keys of this box are read, so the same document in another box of the declaration
    // counts as new here.
    cargaClaves(QStringLiteral("SELECT tipo_doc, nro_doc FROM TMPF971CASEF") + FiltroDeclaracion(ruc())
                    + QStringLiteral(" AND casilla='") + db::sqlEscape(m_casilla) + QStringLiteral("'"),
                [](const db::Recordset &rs) {
                    return claveTipo(rs.field(0).toDouble()) + u'|' + pliega(rs.field(1).toString());
                });
}

QString ReglasCasilla::sqlClave(const QStringList &f) const
{
    const double tipo = valorTipo(f[0]);
    return FiltroDeclaracion(ruc()) + QStringLiteral(" AND semana=0") + QStringLiteral(" AND casilla='")
           + db::sqlEscape(m_casilla) + QStringLiteral("'") + QStringLiteral(" AND tipo_doc=") + vb::CStr(tipo)
           + QStringLiteral(" AND nro_doc='") + db::sqlEscape(numero(f)) + QStringLiteral("'");
}

void ReglasCasilla::InsertaRegistro(const QStringList &f, bool nueva)
{
    const double tipo = valorTipo(f[0]);
    const Fila fila = filaParaEscribir(QStringLiteral("TMPF971CASEF"), nueva, sqlClave(f));
    db::Recordset &rs = fila.rs;
    // Key columns are written only on a freshly added row. An edited row already holds them.
    if (fila.agregada) {
        rs.setField(QStringLiteral("Casilla"), m_casilla);
        rs.setField(QStringLiteral("Tipo_doc"), int(tipo));
        rs.setField(QStringLiteral("nro_doc"), numero(f));
    }
    if (tipo == kValorConsolidado) {
        rs.setField(QStringLiteral("tipo_des"), QStringLiteral("0"));
        rs.setField(QStringLiteral("des_nom_razon"), kNombreConsolidado);
        rs.setField(QStringLiteral("des_razon"), kNombreConsolidado);
    } else {
        escribeNombre(rs, f, tipo);
    }
    rs.setField(QStringLiteral("saldo"), f[7]);
    rs.setField(QStringLiteral("cNumero"), QStringLiteral("000000"));
    rs.Update();
    // Records the key so that a later line repeating it within the same run is treated as
    // existing.
    agregaClave(clave(f));
}

} // namespace registros
