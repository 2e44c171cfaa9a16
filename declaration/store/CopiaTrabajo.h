#pragma once
// The working copy: the six scratch tables that hold the detail lists of the one declaration
// open in the form (monthly rows, financial-statement counterparts, profit-distribution
// retentions, non-domiciled expense lines, vehicles, trial balance). Assistants and detail
// dialogs edit only these; Grabar copies them back.

#include <QString>

namespace db { class Database; }

namespace declaracion {

// Empties the six tables and fills them from the stored declaration of `clave` (the RUC) or,
// with `historico`, from its sent copy `correl`, in one transaction: on failure the copy stays
// as it was and the error reaches the caller. The trial balance holds every account of the
// chart, trimmed and cut to 80 characters, with the declaration's amounts where it has them.
void CargaCopiaTrabajo(db::Database &db, const QString &clave, bool historico, const QString &correl);

// Grabar's commit, inside the caller's transaction. The monthly rows get the price-index factor
// of their month (every assistant type alike; with `ajusta` false every factor is 1; a month
// whose index, or the December index, is missing or reads 0 keeps the factors it has). Then the
// declaration's rows of ACTA, F971CASEF, F971REDUIT, F971GNDOMRRTA, F971BALANCE and F971VEHIC
// are deleted and, with `copia`, written again from the working rows under the key of the save
// (`ruc`, `periodo`; SEMANA from the row), each with its check number. A refused row raises.
void ConfirmaCopiaTrabajo(db::Database &db, const QString &ruc, const QString &periodo, bool copia, bool ajusta);

} // namespace declaracion
