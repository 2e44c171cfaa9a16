/*
 * Rebuilds the working trial balance from the chart of accounts and reads the chart as a
 * code-to-kind table. SiembraBalance empties TMPF971BALANCE, reads F971BALCUEN through a snapshot,
 * and adds one row per account through a dynaset over the working table, optionally copying stored
 * amounts keyed by code. LeePlanCuentas gives the kind lookup that AnalizaLinea and
 * frmDetalleBalance use.
 */
#include "trialbalance/SiembraBalance.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/Totales.h"

namespace balance {

void SiembraBalance(db::Database &db, const QHash<QString, ImportesCuenta> *importes)
{
    // The delete comes first, so each account ends up with exactly one row.
    core::gsSQL = QStringLiteral("DELETE * FROM TMPF971BALANCE ");
    db.Execute(core::gsSQL, db::dbFailOnError);
    core::gsSQL = QStringLiteral("SELECT * FROM F971BALCUEN ");
    auto cuentas = db.OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971BALANCE");
    auto trabajo = db.OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // Ordinals once: every row has the same columns.
    const int codigo = cuentas->ordinalOf(QStringLiteral("codigo"));
    const int descrip = cuentas->ordinalOf(QStringLiteral("descrip"));
    const int destinoCodigo = trabajo->ordinalOf(QStringLiteral("codigo"));
    const int destinoDescrip = trabajo->ordinalOf(QStringLiteral("descrip"));
    const auto columnas = OrdinalesColumnas(*trabajo);
    for (; !cuentas->EOF_(); cuentas->MoveNext()) {
        const db::Variant c = cuentas->field(codigo);
        trabajo->AddNew();
        trabajo->setField(destinoCodigo, c);
        // The description is trimmed before the cut, so the 80 characters are counted on the
        // trimmed text.
        trabajo->setField(destinoDescrip, vb::Left(core::Trim(cuentas->field(descrip).toString()), 80));
        if (importes) {
            // Codes compare as the keys do, ignoring case.
            const auto fila = importes->constFind(c.toString().toUpper());
            if (fila != importes->constEnd())
                for (int k = 0; k < kColumnas; ++k)
                    trabajo->setField(columnas[k], (*fila)[k]);
        }
        // Every account's row is stored, with or without amounts.
        trabajo->Update();
    }
    trabajo->Close();
    cuentas->Close();
}

QHash<QString, QString> LeePlanCuentas(db::Database &db)
{
    QHash<QString, QString> plan;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT codigo, indica FROM F971BALCUEN"), db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        plan.insert(rs->field(0).toString().toUpper(), rs->field(1).toString());
    rs->Close();
    return plan;
}

} // namespace balance
