#pragma once
// The send-table map that the installation places in TMP/env971.txt: one line per table
// of a declaration that the host copies into its sent copy when it sends the declaration.
//
// A line is 13 fields, each followed by "|": form number, origin table, destination
// table, extension table (none), the table's place in the sending, whether the table
// must hold rows (1) or not (0), then the 1-based positions in the origin table of the
// key columns tip_doc_d, doc_id_d, formulario and periodo, of the state column, of the
// sending's correlative in the destination table, and of semana (0: no such column).

#include <QStringList>

namespace host {

QStringList sendTableMapLines();

} // namespace host
