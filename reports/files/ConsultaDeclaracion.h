#pragma once
// The key of the printed declaration in the queries of its sheets: the print
// state's core::gsRuc, gsPeriodo, gsFormulario and, for a sent declaration
// (core::gbHistorico), gsCorrel; every value through db::sqlEscape.

#include <QString>

namespace reportes {

// " WHERE DOC_ID_D='…' AND TIP_DOC_D=6 AND PERIODO='…' AND FORMULARIO='…'",
// then " AND CORREL='…'" for a sent declaration, the column spelled as the
// caller's query spells it. Some queries take the RUC trimmed.
QString FiltroDeclaracion(bool rucRecortado = false, const QString &correl = QStringLiteral("CORREL"));

// The table of the printed copy: "H" before its name for a sent declaration.
QString TablaDeclaracion(const QString &tabla);

} // namespace reportes
