/*
 * Writes one header row or one box row of form 0971 into the database through a dynaset recordset.
 * With no correlative it writes to the working tables CAB and DET; with a correlative it writes to
 * the sent tables HCAB and HDET and adds the columns those rows carry. Each call opens its own
 * recordset, adds the row, updates and closes it. The check number is computed from the row's
 * fields already set, so CNUMERO is filled last, just before Update.
 */
#pragma once
// Writing a stored (or, with a correlative, sent) declaration's header and box rows as the
// store would, check numbers included. No test framework: the benchmarks use it too.

#include "core/data/CNumero.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace filas {

inline void Casilla(db::Database &base, const QString &ruc, const QString &casilla, const QString &valor,
                    const QString &correl = {})
{
    // An empty correlative means a stored declaration. Any non-empty text selects HDET and adds
    // CORREL and ESTADO.
    const bool enviada = !correl.isEmpty();
    auto rs = base.OpenRecordset(enviada ? QStringLiteral("SELECT * FROM HDET") : QStringLiteral("SELECT * FROM DET"),
                                 db::dbOpenDynaset);
    rs->AddNew();
    rs->setField(QStringLiteral("DOC_ID_D"), ruc);
    rs->setField(QStringLiteral("TIP_DOC_D"), 6);
    rs->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
    rs->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
    if (enviada) {
        rs->setField(QStringLiteral("CORREL"), correl);
        rs->setField(QStringLiteral("ESTADO"), 0);
    }
    rs->setField(QStringLiteral("CASILLA"), casilla);
    rs->setField(QStringLiteral("I_VALOR"), valor);
    rs->setField(QStringLiteral("IDCASILLA"), QStringLiteral("01"));
    // CalculaCNumero reads the fields already on *rs, so a field set after this line would not be
    // covered. The column set must match the table chosen above.
    rs->setField(QStringLiteral("CNUMERO"), core::CalculaCNumero(*rs, enviada ? core::ColumnasCNumero::HDET
                                                                              : core::ColumnasCNumero::DET));
    rs->Update();
    rs->Close();
}

inline void Cabecera(db::Database &base, const QString &ruc, const QString &correl = {},
                     const QString &periodo = QStringLiteral("2004"))
{
    const bool enviada = !correl.isEmpty();
    auto rs = base.OpenRecordset(enviada ? QStringLiteral("SELECT * FROM HCAB") : QStringLiteral("SELECT * FROM CAB"),
                                 db::dbOpenDynaset);
    rs->AddNew();
    rs->setField(QStringLiteral("DOC_ID_D"), ruc);
    rs->setField(QStringLiteral("TIP_DOC_D"), 6);
    // Only the header takes a period; Casilla always writes "2004". A header written with another
    // period has no box rows of its own period from this helper.
    rs->setField(QStringLiteral("PERIODO"), periodo);
    rs->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
    if (enviada) {
        rs->setField(QStringLiteral("CORREL"), correl);
        rs->setField(QStringLiteral("CONTROL"), QStringLiteral("12345678"));
    }
    rs->setField(QStringLiteral("FEC_PRO"), QStringLiteral("01/03/2005"));
    rs->setField(QStringLiteral("CHEQUE"), QStringLiteral("0"));
    rs->setField(QStringLiteral("EFECTIVO"), QStringLiteral("0"));
    rs->setField(QStringLiteral("ESTADO"), 0);
    // As in Casilla, every header field is set before this line so the check number covers it.
    rs->setField(QStringLiteral("CNUMERO"), core::CalculaCNumero(*rs, core::ColumnasCNumero::CAB));
    rs->Update();
    rs->Close();
}

} // namespace filas
