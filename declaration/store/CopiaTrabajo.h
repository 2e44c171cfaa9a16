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

} // namespace declaracion
