#pragma once
// What the detail dialogs and their imports share: the retention rate, the UIT of the
// declared year as these registers read it, the consolidated counterpart and the display
// name of a person. Each lookup opens its own read-only recordset on gdbDatos and leaves its
// statement in gsSQL; a database failure reaches the caller.

#include "platform/vb/Runtime.h"

#include <QString>

namespace db { class Recordset; }

namespace registros {

// The consolidated row of a financial-statement box: balances not above 3 UIT.
inline const QString kTipoConsolidado = QStringLiteral("99");
inline constexpr int kValorConsolidado = 99;
inline const QString kNumeroConsolidado = QStringLiteral("000000000000");
inline const QString kNombreConsolidado = QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT");

// The retention rate on profit distribution of gsPeriodo (list 916): the rate of the latest
// row dated before the period's year; the latest row's when the earliest is already in that
// year; 0 without rows. 0.041 with the installed row.
vb::Currency BuscaTasaRetencion();

// The UIT of gsPeriodo (list 404) as a number text ("3200"): the last row of a year not
// later than the period, rows ordered by their year only; "" when there is none.
QString CargaUIT();

// A new row of a detail table of the open declaration: AddNew, then its declaration key
// (TIP_DOC_D 6, the RUC, gsPeriodo, gsFormulario, SEMANA 0).
void AgregaFilaDeclaracion(db::Recordset &rs, const QString &ruc);

// " WHERE TIP_DOC_D=6 and DOC_ID_D='…' AND PERIODO='…' AND FORMULARIO='…'": the detail rows of
// the open declaration of `ruc`.
QString FiltroDeclaracion(const QString &ruc);

// A typed key as the upper-case letter of code page 1252; other keys as they are.
int TeclaMayuscula(int tecla);

// des_nom_razon of a person: the first 60 characters of the first surname, a blank, the
// second surname, a comma and a blank, and the given names.
QString NombreCompleto(const QString &apellidoPaterno, const QString &apellidoMaterno, const QString &nombres);

} // namespace registros
